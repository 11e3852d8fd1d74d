<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>
Настройки / Settings: ~/.config/Kelmora/%1.conf
Подробно / More: man dravent
</source>
        <translation>
Settings: ~/.config/Kelmora/%1.conf
More: man dravent
</translation>
    </message>
    <message>
        <source>Показать эту справку и выйти.
Show this help and exit.</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>Показать версию и выйти.
Show the version and exit.</source>
        <translation>Show the version and exit.</translation>
    </message>
    <message>
        <source>Пульт управления PTZ-камерами видеонаблюдения: Pelco D по RS-485 или UDP.
Control panel for PTZ surveillance cameras: Pelco D over RS-485 or UDP.</source>
        <translation>Control panel for PTZ surveillance cameras: Pelco D over RS-485 or UDP.</translation>
    </message>
</context>
<context>
    <name>LanguageEntry</name>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Как в системе</source>
        <translation>As the system</translation>
    </message>
    <message>
        <source>Действует со следующего запуска</source>
        <translation>Applies from the next start</translation>
    </message>
</context>
</TS>
