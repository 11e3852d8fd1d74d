// dravent-layout: writes the layout table of the end-to-end tests, for each window its caption
// (the Russian source, and in "captions" that and the English of the compiled translation),
// template number and size, and for each named control its number and rectangle in dialog
// units, all taken from the templates and the control lists of res/. Stops (non-zero, naming
// it) at a numbered control without a name or a name without its control, so the table and
// the windows' control headers cannot drift apart.
//   dravent-layout <output.json> <dravent_en.qm>
#include <QTranslator>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "res/DialogTemplates.h"
#include "res/NamedControl.h"

namespace {

struct Window {
    int templateNumber;
    std::vector<NamedControl> names;
};

const std::vector<Window>& Windows() {
    static const std::vector<Window> windows = {
        {kMainWindowTemplate, {DRAVENT_MAIN_WINDOW_CONTROLS(DRAVENT_CONTROL_ROW)}},
        {kExtendedPanelTemplate, {DRAVENT_PANEL_CONTROLS(DRAVENT_CONTROL_ROW)}},
        {kConfigurationTemplate, {DRAVENT_CONFIG_CONTROLS(DRAVENT_CONTROL_ROW)}},
    };
    return windows;
}

// A JSON string: quotes, backslashes and control characters escaped; UTF-8 passes as it is.
std::string Quoted(const char* text) {
    std::string out = "\"";
    for (const char* c = text; *c != '\0'; ++c) {
        unsigned char byte = static_cast<unsigned char>(*c);
        if (*c == '"' || *c == '\\') {
            out += '\\';
            out += *c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += *c;
        }
    }
    return out + "\"";
}

const ControlSpec* FindControl(const DialogTemplate& dialog, int id) {
    for (const ControlSpec& control : dialog.controls) {
        if (control.id == id) return &control;
    }
    return nullptr;
}

// Every numbered control of the template has exactly one name, and every name its control.
bool NamesMatch(const DialogTemplate& dialog, const std::vector<NamedControl>& names) {
    bool ok = true;
    std::set<int> named;
    for (const NamedControl& name : names) {
        if (!named.insert(name.id).second) {
            std::fprintf(stderr, "template %d: control %d has two names\n", dialog.number, name.id);
            ok = false;
        }
        if (FindControl(dialog, name.id) == nullptr) {
            std::fprintf(stderr, "template %d has no control %d (%s)\n", dialog.number, name.id,
                         name.name);
            ok = false;
        }
    }
    for (const ControlSpec& control : dialog.controls) {
        if (control.id != kStaticId && named.count(control.id) == 0) {
            std::fprintf(stderr, "template %d: control %d has no name in res/NamedControl.h\n",
                         dialog.number, control.id);
            ok = false;
        }
    }
    return ok;
}

void WriteWindow(std::ostream& out, const DialogTemplate& dialog,
                 const std::vector<NamedControl>& names, const QTranslator& english) {
    const QString translated =
        english.translate(TemplateTextContext(dialog.number), dialog.caption);
    const std::string inEnglish =
        translated.isEmpty() ? std::string(dialog.caption) : translated.toStdString();
    out << "    {\"caption\": " << Quoted(dialog.caption)
        << ", \"captions\": {\"ru\": " << Quoted(dialog.caption)
        << ", \"en\": " << Quoted(inEnglish.c_str()) << "}"
        << ", \"template\": " << dialog.number << ", \"width\": " << dialog.width
        << ", \"height\": " << dialog.height << ", \"controls\": [\n";
    for (size_t n = 0; n < names.size(); ++n) {
        const ControlSpec& c = *FindControl(dialog, names[n].id);
        out << "      {\"name\": " << Quoted(names[n].name) << ", \"id\": " << c.id
            << ", \"x\": " << c.x << ", \"y\": " << c.y << ", \"w\": " << c.w << ", \"h\": " << c.h
            << "}" << (n + 1 < names.size() ? ",\n" : "\n");
    }
    out << "    ]}";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: dravent-layout <output.json> <dravent_en.qm>\n");
        return 2;
    }
    QTranslator english;
    if (!english.load(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "cannot load the translation %s\n", argv[2]);
        return 1;
    }
    bool ok = true;
    std::ostringstream table;
    table << "{\"windows\": [\n";
    for (size_t n = 0; n < Windows().size(); ++n) {
        const Window& window = Windows()[n];
        const DialogTemplate& dialog = DialogTemplateByNumber(window.templateNumber);
        if (!NamesMatch(dialog, window.names)) {
            ok = false;
            continue;
        }
        WriteWindow(table, dialog, window.names, english);
        table << (n + 1 < Windows().size() ? ",\n" : "\n");
    }
    table << "]}\n";
    if (!ok) return 1;

    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file << table.str();
    file.close();
    if (!file) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
