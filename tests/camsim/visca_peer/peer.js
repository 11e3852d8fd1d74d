// Someone else's VISCA client, the npm package visca-over-ip 1.0.16, drives the simulator's raw
// VISCA on UDP: pan, stop, zoom, a preset set and recalled. Its ViscaCamera sends raw VISCA
// (no header) to the port it is given and reports each command's ACK, completion or error.
// usage: node peer.js PORT
const path = require('path');
const { ViscaCamera } = require(path.join(process.env.VISCA_PEER_MODULES, 'visca-over-ip', 'dist', 'Camera.js'));
const { ViscaCommand } = require(path.join(process.env.VISCA_PEER_MODULES, 'visca-over-ip', 'dist', 'Command.js'));

const port = Number(process.argv[2]);
const camera = new ViscaCamera('127.0.0.1', port);

function fail(message) {
    console.error('FAIL: ' + message);
    process.exit(1);
}

// Sends a command and waits for its completion (or fails on an error or silence).
function run(name, command) {
    return new Promise((resolve, reject) => {
        const timer = setTimeout(() => reject(new Error(name + ': no completion')), 3000);
        let acknowledged = false;
        command.on('ack', () => { acknowledged = true; });
        command.on('complete', () => {
            clearTimeout(timer);
            if (!acknowledged) return reject(new Error(name + ': completed without an ACK'));
            console.log('-- ' + name + ' acknowledged and completed');
            resolve();
        });
        command.on('error', (err) => { clearTimeout(timer); reject(new Error(name + ': ' + err)); });
        camera.sendCommand(command);
    });
}

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

(async () => {
    // Its socket connects in the background, and sending before that fails: wait for it.
    await new Promise((resolve) => camera.client.once('connect', resolve));
    // Pan left at speed 0x0C, tilt standing (its modes: 1 left/up, 2 right/down, 3 stop).
    await run('pan left', ViscaCommand.cameraPanTilt(0x0C, 0x01, 0x01, 0x03));
    await pause(300);
    await run('pan stop', ViscaCommand.cameraPanTilt(0x01, 0x01, 0x03, 0x03));
    // The standard speed: the package's variable speed form sends 81 01 04 07 0p FF (it shifts
    // the tele code out of the byte), which the simulator refuses as a syntax error.
    await run('zoom tele', ViscaCommand.cameraZoomIn());
    await pause(200);
    await run('zoom stop', ViscaCommand.cameraZoomStop());
    await run('preset set 3', ViscaCommand.cameraPresetSet(3));
    await run('preset recall 3', ViscaCommand.cameraPresetRecall(3));
    process.exit(0);
})().catch((err) => fail(err.message));
