// A joystick for SDL's Linux back-end on machines without uinput, preloaded into the program
// under test (LD_PRELOAD). The test makes /dev/input/eventN a FIFO in a private mount namespace
// and writes raw struct input_event records into it; SDL reads them as it reads a real evdev
// node. What a FIFO cannot do is answer the evdev ioctls that tell SDL what the device is: this
// library answers those for descriptors of a FIFO under /dev/input, and passes every other call
// through untouched.
//
// The device: "Dravent Test Stick", axes X, Y and RZ over -32768..32767 (so SDL hands the
// values on unscaled), a digital hat (HAT0X/HAT0Y over -1..1), eight buttons from BTN_TRIGGER.
// Every value reads as rest: SDL takes the live values from the records the test writes.
#include <dlfcn.h>
#include <errno.h>
#include <linux/input.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

static const char kStickName[] = "Dravent Test Stick";
static const char kDevicePrefix[] = "/dev/input/event";

typedef int (*IoctlCall)(int, unsigned long, ...);

// The C library's ioctl, found at the first call: another library's start-up may call ioctl
// before this one's would have run.
static IoctlCall RealIoctl(void) {
    static IoctlCall real;
    IoctlCall found = __atomic_load_n(&real, __ATOMIC_ACQUIRE);
    if (found == NULL) {
        found = (IoctlCall)dlsym(RTLD_NEXT, "ioctl");
        if (found == NULL) {
            fprintf(stderr, "evdev shim: no ioctl to pass calls to: %s\n", dlerror());
            _exit(127);
        }
        __atomic_store_n(&real, found, __ATOMIC_RELEASE);
    }
    return found;
}

// A descriptor of the simulated device: a FIFO opened under /dev/input/eventN. A deleted node
// still is one ("... (deleted)"), as an unplugged device's descriptor stays a device's.
static int IsStickDescriptor(int fd) {
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISFIFO(st.st_mode)) {
        return 0;
    }
    char link[64];
    char target[256];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, target, sizeof target - 1);
    if (length < 0) {
        return 0;
    }
    target[length] = '\0';
    return strncmp(target, kDevicePrefix, sizeof kDevicePrefix - 1) == 0;
}

static void SetBit(unsigned char* bits, size_t size, int bit) {
    if ((size_t)bit / 8 < size) {
        bits[bit / 8] |= (unsigned char)(1u << (bit % 8));
    }
}

// EVIOCGBIT(type): which event types, keys and axes the device has. The kernel's bitmaps are
// arrays of longs, which on a little-endian machine are these bytes.
static int AnswerBits(int type, unsigned char* bits, size_t size) {
    memset(bits, 0, size);
    if (type == 0) {
        SetBit(bits, size, EV_SYN);
        SetBit(bits, size, EV_KEY);
        SetBit(bits, size, EV_ABS);
    } else if (type == EV_KEY) {
        for (int key = BTN_TRIGGER; key < BTN_TRIGGER + 8; ++key) {
            SetBit(bits, size, key);
        }
    } else if (type == EV_ABS) {
        static const int kAxes[] = {ABS_X, ABS_Y, ABS_RZ, ABS_HAT0X, ABS_HAT0Y};
        for (size_t i = 0; i < sizeof kAxes / sizeof kAxes[0]; ++i) {
            SetBit(bits, size, kAxes[i]);
        }
    }
    return (int)size;
}

// EVIOCGABS(axis): the range; the hat's -1..1 with no fuzz makes SDL take it for a hat.
static int AnswerAxis(int axis, struct input_absinfo* info) {
    memset(info, 0, sizeof *info);
    switch (axis) {
        case ABS_X:
        case ABS_Y:
        case ABS_RZ:
            info->minimum = -32768;
            info->maximum = 32767;
            return 0;
        case ABS_HAT0X:
        case ABS_HAT0Y:
            info->minimum = -1;
            info->maximum = 1;
            return 0;
        default: errno = EINVAL; return -1;
    }
}

static int AnswerName(char* name, size_t size) {
    if (size == 0) {
        return 0;
    }
    const size_t length = strlen(kStickName) + 1 <= size ? strlen(kStickName) + 1 : size;
    memcpy(name, kStickName, length);
    name[length - 1] = '\0';
    return (int)length;
}

// The evdev requests SDL makes; any other one is refused as the kernel refuses an unknown one.
static int AnswerEvdev(unsigned long request, void* argument) {
    const unsigned number = _IOC_NR(request);
    const size_t size = _IOC_SIZE(request);
    if (_IOC_DIR(request) != _IOC_READ) {
        errno = ENOTTY;
        return -1;
    }
    if (request == EVIOCGVERSION) {
        *(int*)argument = EV_VERSION;
        return 0;
    }
    if (request == EVIOCGID) {
        const struct input_id id = {
            .bustype = BUS_USB, .vendor = 0x1209, .product = 0xD7A0, .version = 1};
        memcpy(argument, &id, sizeof id);
        return 0;
    }
    if (number == _IOC_NR(EVIOCGNAME(0))) {
        return AnswerName(argument, size);
    }
    if (number == _IOC_NR(EVIOCGKEY(0))) {  // no button held
        memset(argument, 0, size);
        return (int)size;
    }
    if (number >= _IOC_NR(EVIOCGBIT(0, 0)) && number <= _IOC_NR(EVIOCGBIT(EV_MAX, 0))) {
        return AnswerBits((int)(number - _IOC_NR(EVIOCGBIT(0, 0))), argument, size);
    }
    if (number >= _IOC_NR(EVIOCGABS(0)) && number <= _IOC_NR(EVIOCGABS(ABS_MAX)) &&
        size == sizeof(struct input_absinfo)) {
        return AnswerAxis((int)(number - _IOC_NR(EVIOCGABS(0))), argument);
    }
    errno = ENOTTY;
    return -1;
}

int ioctl(int fd, unsigned long request, ...) {
    va_list arguments;
    va_start(arguments, request);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    if (_IOC_TYPE(request) == 'E' && IsStickDescriptor(fd)) {
        return AnswerEvdev(request, argument);
    }
    return RealIoctl()(fd, request, argument);
}
