// Another client's view of dravent-camsim --onvif: the npm package onvif (its Cam class and
// its multicast Discovery) drives the simulator and checks what it answers.
//   node peer.js cam HOST PORT USER PASSWORD
//   node peer.js discover PORT NAME
//   node peer.js ignorer HOST PORT USER PASSWORD   (a simulator with --onvif-ignore-first-stop)
// ONVIF_PEER_MODULES is the node_modules folder the package was installed into.
'use strict';
const path = require('path');
const { promisify } = require('util');
const { Cam, Discovery } = require(path.join(process.env.ONVIF_PEER_MODULES, 'onvif'));

function check(condition, what) {
    if (!condition) throw new Error('check failed: ' + what);
    console.log('ok: ' + what);
}

function connect(options) {
    return new Promise((resolve, reject) => {
        const cam = new Cam(options, (err) => (err ? reject(err) : resolve(cam)));
    });
}

async function drive(host, port, username, password) {
    const cam = await connect({ hostname: host, port: Number(port), username, password, timeout: 5000 });
    const call = (name, ...args) => promisify(cam[name]).call(cam, ...args);

    const profiles = await call('getProfiles');
    check(profiles.length === 2, 'two profiles');
    const moving = profiles.filter((p) => p.PTZConfiguration);
    check(moving.length === 1 && moving[0].$.token === cam.activeSource.profileToken,
        'the default profile is the one with a PTZ configuration');

    await call('continuousMove', { x: 0.5, y: -0.25, zoom: 0, timeout: 5000 });
    const status = await call('getStatus', {});
    check(status.moveStatus.panTilt === 'MOVING', 'the camera moves after continuousMove');
    await call('stop', { panTilt: true, zoom: true });
    const stopped = await call('getStatus', {});
    check(stopped.moveStatus.panTilt === 'IDLE', 'the camera rests after stop');

    await call('setPreset', { presetName: 'peer' });
    const presets = await call('getPresets', {});
    const token = Object.keys(presets).find((t) => presets[t].name === 'peer');
    check(token !== undefined, 'getPresets lists the preset setPreset made');
    await call('gotoPreset', { preset: token });
    console.log('ok: gotoPreset ' + token);
}

// A camera that ignores the first Stop: the other client sees it moving on, then resting after
// the second.
async function ignorer(host, port, username, password) {
    const cam = await connect({ hostname: host, port: Number(port), username, password, timeout: 5000 });
    const call = (name, ...args) => promisify(cam[name]).call(cam, ...args);
    await call('continuousMove', { x: 0.5, y: 0, zoom: 0, timeout: 5000 });
    await call('stop', { panTilt: true, zoom: true });
    const after = await call('getStatus', {});
    check(after.moveStatus.panTilt === 'MOVING', 'the camera moves on after the first stop');
    await call('stop', { panTilt: true, zoom: true });
    const stopped = await call('getStatus', {});
    check(stopped.moveStatus.panTilt === 'IDLE', 'the camera rests after the second stop');
}

async function discover(port, name) {
    // resolve: false gives the matches as read, without making (and connecting) a Cam.
    const matches = await new Promise((resolve, reject) => {
        Discovery.probe({ timeout: 2000, resolve: false },
            (err, found) => (err ? reject(err) : resolve(found)));
    });
    check(matches.length === 1, 'one camera answers the multicast probe');
    const match = matches[0].probeMatches.probeMatch;
    console.log('found ' + JSON.stringify(match));
    check(match.XAddrs === 'http://127.0.0.1:' + port + '/onvif/device_service',
        'its XAddrs name the simulator\'s address and port');
    check(String(match.endpointReference.address).startsWith('urn:uuid:'),
        'its endpoint is a urn:uuid');
    check(String(match.scopes).split(' ').includes('onvif://www.onvif.org/name/' + name),
        'its scopes carry the name');
}

const [mode, ...args] = process.argv.slice(2);
const run = mode === 'cam' ? drive(...args) : mode === 'discover' ? discover(...args)
    : mode === 'ignorer' ? ignorer(...args)
    : Promise.reject(new Error('usage: peer.js cam|discover|ignorer ...'));
run.then(() => process.exit(0), (err) => {
    console.error('FAIL: ' + (err && err.stack ? err.stack : err));
    process.exit(1);
});
