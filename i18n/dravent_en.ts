<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>AxisEditor</name>
    <message>
        <source>Нет</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Поворот</source>
        <translation>Pan</translation>
    </message>
    <message>
        <source>Наклон</source>
        <translation>Tilt</translation>
    </message>
    <message>
        <source>Зум</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Инверсия: ось работает в обратную сторону</source>
        <translation>Invert: the axis works the other way round</translation>
    </message>
    <message>
        <source>Мёртвая зона: доля хода от центра, в которой камера стоит</source>
        <translation>Dead zone: the share of travel from the centre in which the camera stays still</translation>
    </message>
</context>
<context>
    <name>BindingActionNames</name>
    <message>
        <source>Нет</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Перейти к предустановке</source>
        <translation>Go to preset</translation>
    </message>
    <message>
        <source>Установить предустановку</source>
        <translation>Set preset</translation>
    </message>
    <message>
        <source>Камера</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Следующая камера</source>
        <translation>Next camera</translation>
    </message>
    <message>
        <source>Предыдущая камера</source>
        <translation>Previous camera</translation>
    </message>
    <message>
        <source>Зум +</source>
        <translation>Zoom +</translation>
    </message>
    <message>
        <source>Зум −</source>
        <translation>Zoom −</translation>
    </message>
    <message>
        <source>Фокус дальше</source>
        <translation>Focus far</translation>
    </message>
    <message>
        <source>Фокус ближе</source>
        <translation>Focus near</translation>
    </message>
    <message>
        <source>AUX вкл.</source>
        <translation>AUX on</translation>
    </message>
    <message>
        <source>AUX выкл.</source>
        <translation>AUX off</translation>
    </message>
    <message>
        <source>Меню камеры</source>
        <translation>Camera menu</translation>
    </message>
    <message>
        <source>Вверх</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Вниз</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Влево</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Вправо</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>домой</source>
        <translation>home</translation>
    </message>
</context>
<context>
    <name>CameraEditor</name>
    <message>
        <source>Камера</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Номер устройства, которым панель выбирает эту камеру</source>
        <translation>The device number by which the panel selects this camera</translation>
    </message>
    <message>
        <source>Номер уст-ва:</source>
        <translation>Device no.:</translation>
    </message>
    <message>
        <source>Имя:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Адрес:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>узел[:порт], http://… или https://…</source>
        <translation>host[:port], http://… or https://…</translation>
    </message>
    <message>
        <source>Пользователь:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Пароль:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>пусто: прежний пароль</source>
        <translation>empty: the previous password</translation>
    </message>
    <message>
        <source>Профиль:</source>
        <translation>Profile:</translation>
    </message>
    <message>
        <source>Предустановка</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Номер</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Предустановки камеры с нечисловыми именами: номер 1…255 вызывает их с панели</source>
        <translation>The camera&apos;s presets with names that are not numbers: a number 1…255 calls them from the panel</translation>
    </message>
    <message>
        <source>Номера
предустановок:</source>
        <translation>Preset
numbers:</translation>
    </message>
    <message>
        <source>первый с поворотом</source>
        <translation>the first with pan and tilt</translation>
    </message>
    <message>
        <source> (без PTZ)</source>
        <translation> (no PTZ)</translation>
    </message>
</context>
<context>
    <name>CameraPresetBook</name>
    <message>
        <source>Auto Scan: Скор.1–3</source>
        <translation>Auto Scan: Spd 1–3</translation>
    </message>
    <message>
        <source>«Auto Scan Off» и «Off»</source>
        <translation>“Auto Scan Off” and “Off”</translation>
    </message>
    <message>
        <source>Меню: «Вкл.» и «Выкл»</source>
        <translation>Menu: “On” and “Off”</translation>
    </message>
    <message>
        <source>«Лев.Гр»</source>
        <translation>“L.Lim”</translation>
    </message>
    <message>
        <source>«Пр.Гр»</source>
        <translation>“R.Lim”</translation>
    </message>
    <message>
        <source>У камеры нет предустановки %1: сначала запомните её.</source>
        <translation>The camera has no preset %1: store it first.</translation>
    </message>
    <message>
        <source>Снимок не получен, предустановка сохранена: %1</source>
        <translation>No snapshot taken, the preset is stored: %1</translation>
    </message>
    <message>
        <source>У камер Pelco нет скорости вызова предустановки.</source>
        <translation>Pelco cameras have no preset recall speed.</translation>
    </message>
    <message>
        <source>Камеры Pelco не дают снимков.</source>
        <translation>Pelco cameras give no snapshots.</translation>
    </message>
    <message>
        <source>Камера не подключена: её предустановки не прочитаны.</source>
        <translation>The camera is not connected: its presets are not read.</translation>
    </message>
    <message>
        <source>Эта камера не выполняет кнопки %1: у неё нет таких предустановок.</source>
        <translation>This camera cannot serve the buttons %1: it has no such presets.</translation>
    </message>
</context>
<context>
    <name>CameraSearch</name>
    <message>
        <source>Поиск камер</source>
        <translation>Find cameras</translation>
    </message>
    <message>
        <source>адрес для прямого запроса (необязательно)</source>
        <translation>address to ask directly (optional)</translation>
    </message>
    <message>
        <source>Найти</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Адрес</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Поиск…</source>
        <translation>Searching…</translation>
    </message>
    <message>
        <source>Найдено: %1</source>
        <translation>Found: %1</translation>
    </message>
</context>
<context>
    <name>CamerasWindow</name>
    <message>
        <source>Камеры…</source>
        <translation>Cameras…</translation>
    </message>
    <message>
        <source>IP-камеры (ONVIF)…</source>
        <translation>IP cameras (ONVIF)…</translation>
    </message>
    <message>
        <source>Камеры</source>
        <translation>Cameras</translation>
    </message>
    <message>
        <source>Номер</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Протокол</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Линия</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Состояние</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Новая</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Сохранено. Номер %1 занят IP-камерой (ONVIF): эта запись не используется, пока IP-камера в списке</source>
        <translation>Saved. Number %1 belongs to an IP camera (ONVIF): this entry is not used while the IP camera is listed</translation>
    </message>
    <message>
        <source>Сохранено</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>Камера удалена</source>
        <translation>Camera removed</translation>
    </message>
    <message>
        <source>Номер камеры — от 1 до 64</source>
        <translation>The camera&apos;s number is 1 to 64</translation>
    </message>
    <message>
        <source>Номер %1 уже занят другой камерой таблицы</source>
        <translation>Number %1 is taken by another camera of the table</translation>
    </message>
    <message>
        <source>Адрес на линии — от 1 до 255</source>
        <translation>The address on the line is 1 to 255</translation>
    </message>
    <message>
        <source>Укажите последовательный порт</source>
        <translation>Give the serial port</translation>
    </message>
    <message>
        <source>Укажите адрес и порт UDP</source>
        <translation>Give the UDP address and port</translation>
    </message>
    <message>
        <source>Скорость линии: 2400, 4800, 9600 или 57600 бит/с</source>
        <translation>Line rate: 2400, 4800, 9600 or 57600 bit/s</translation>
    </message>
    <message>
        <source>Это собственная линия панели: используйте диалог настройки</source>
        <translation>This is the panel&apos;s own line: use the configuration dialog</translation>
    </message>
    <message>
        <source>%1, %2 бит/с</source>
        <translation>%1, %2 bit/s</translation>
    </message>
    <message>
        <source>не используется: этот номер занят IP-камерой (ONVIF)</source>
        <translation>not used: this number belongs to an IP camera (ONVIF)</translation>
    </message>
    <message>
        <source>линия недоступна: %1</source>
        <translation>line unavailable: %1</translation>
    </message>
    <message>
        <source>готова</source>
        <translation>ready</translation>
    </message>
    <message>
        <source>Адрес камеры VISCA — от 1 до 7 на линии, 1 по IP</source>
        <translation>The VISCA camera&apos;s address is 1 to 7 on a serial line, 1 over IP</translation>
    </message>
    <message>
        <source>Наибольшая скорость VISCA — от 0x01 до 0x18</source>
        <translation>The top VISCA speed is 0x01 to 0x18</translation>
    </message>
    <message>
        <source>Первая предустановка — 0 или 1, предустановок — от 1 до 128</source>
        <translation>The first preset is 0 or 1, the presets 1 to 128</translation>
    </message>
    <message>
        <source>Этот порт уже занят другой камерой таблицы (VISCA — одна на порт)</source>
        <translation>This port is taken by another camera of the table (VISCA: one per port)</translation>
    </message>
    <message>
        <source>Pelco и VISCA</source>
        <translation>Pelco and VISCA</translation>
    </message>
    <message>
        <source>готова; после остановки ещё двигалась: остановлена снова</source>
        <translation>ready; moved on after the stop: stopped again</translation>
    </message>
</context>
<context>
    <name>CertificateBox</name>
    <message>
        <source>Сертификат камеры</source>
        <translation>Camera&apos;s certificate</translation>
    </message>
    <message>
        <source>Доверять сертификату</source>
        <translation>Trust the certificate</translation>
    </message>
    <message>
        <source>&lt;b&gt;Сертификат камеры изменился!&lt;/b&gt; Если камеру не перенастраивали, это может быть подмена.&lt;br&gt;Прежний (SHA-256): &lt;tt&gt;%1&lt;/tt&gt;&lt;br&gt;Показанный сейчас: %2</source>
        <translation>&lt;b&gt;The camera&apos;s certificate has changed!&lt;/b&gt; If nobody set the camera up again, this may be an impostor.&lt;br&gt;Previous (SHA-256): &lt;tt&gt;%1&lt;/tt&gt;&lt;br&gt;Shown now: %2</translation>
    </message>
    <message>
        <source>Камера показала сертификат, которому ещё нет доверия. Сверьте отпечаток с камерой.&lt;br&gt;Отпечаток (SHA-256): %1</source>
        <translation>The camera showed a certificate that is not trusted yet. Compare the fingerprint with the camera.&lt;br&gt;Fingerprint (SHA-256): %1</translation>
    </message>
    <message>
        <source>&lt;br&gt;Чтобы доверять ему, сохраните камеру.</source>
        <translation>&lt;br&gt;To trust it, save the camera.</translation>
    </message>
</context>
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
    <name>ConfigurationTemplate</name>
    <message>
        <source>Конфигурация</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>COM порт</source>
        <translation>COM port</translation>
    </message>
    <message>
        <source>Интернет по группам </source>
        <translation>Network by groups </translation>
    </message>
    <message>
        <source>Порт  COM</source>
        <translation>COM  port</translation>
    </message>
    <message>
        <source>Скорость</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>IP - адрес</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Интернет общие</source>
        <translation>Network, common</translation>
    </message>
    <message>
        <source>Маска</source>
        <translation>Mask</translation>
    </message>
    <message>
        <source>IP - Порт</source>
        <translation>IP port</translation>
    </message>
    <message>
        <source>Протокол</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Номера устройств</source>
        <translation>Device numbers</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Использовать LAN</source>
        <translation>Use LAN</translation>
    </message>
    <message>
        <source>Использовать COM порт</source>
        <translation>Use COM port</translation>
    </message>
    <message>
        <source>Пример 3,5,7-10 </source>
        <translation>Example 3,5,7-10 </translation>
    </message>
    <message>
        <source>Прозрачность Shift+ или Shift-</source>
        <translation>Opacity Shift+ or Shift-</translation>
    </message>
</context>
<context>
    <name>DetailText</name>
    <message>
        <source>нет профиля с PTZ</source>
        <translation>no profile with PTZ</translation>
    </message>
    <message>
        <source>нет профиля %1</source>
        <translation>no profile %1</translation>
    </message>
    <message>
        <source>у профиля %1 нет PTZ</source>
        <translation>profile %1 has no PTZ</translation>
    </message>
    <message>
        <source>это не адрес камеры: «%1»</source>
        <translation>not a camera address: \&quot;%1\&quot;</translation>
    </message>
    <message>
        <source>нет службы медиа</source>
        <translation>no media service</translation>
    </message>
    <message>
        <source>нет службы PTZ</source>
        <translation>no PTZ service</translation>
    </message>
    <message>
        <source>профиль %1 не умеет непрерывное движение</source>
        <translation>profile %1 cannot move continuously</translation>
    </message>
    <message>
        <source>профиль %1</source>
        <translation>profile %1</translation>
    </message>
    <message>
        <source>камера отвергла ключ и после новой сверки часов</source>
        <translation>token refused after the clock was read again</translation>
    </message>
    <message>
        <source>не остановлена: %1</source>
        <translation>not stopped: %1</translation>
    </message>
    <message>
        <source>нет предустановки %1</source>
        <translation>no preset %1</translation>
    </message>
    <message>
        <source>нет предустановки с номером %1</source>
        <translation>no preset number %1</translation>
    </message>
    <message>
        <source>ошибка</source>
        <translation>fault</translation>
    </message>
    <message>
        <source>нет ответа за %1 мс</source>
        <translation>no answer within %1 ms</translation>
    </message>
    <message>
        <source>HTTP 401: камера не приняла пользователя и пароль</source>
        <translation>HTTP 401: the camera refused the user and password</translation>
    </message>
    <message>
        <source>сертификат камеры не подтверждён</source>
        <translation>the camera&apos;s certificate is not confirmed</translation>
    </message>
    <message>
        <source>камера показывает не тот сертификат, что был подтверждён</source>
        <translation>the camera shows another certificate than the pinned one</translation>
    </message>
    <message>
        <source>ответила</source>
        <translation>answered</translation>
    </message>
    <message>
        <source>недоступна</source>
        <translation>unreachable</translation>
    </message>
    <message>
        <source>нет ответа вовремя</source>
        <translation>no answer in time</translation>
    </message>
    <message>
        <source>нет доступа</source>
        <translation>not authorized</translation>
    </message>
    <message>
        <source>сертификат неизвестен</source>
        <translation>certificate not known</translation>
    </message>
    <message>
        <source>сертификат изменился</source>
        <translation>certificate changed</translation>
    </message>
    <message>
        <source>отменено</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>в соединении отказано</source>
        <translation>connection refused</translation>
    </message>
    <message>
        <source>камера закрыла соединение</source>
        <translation>the camera closed the connection</translation>
    </message>
    <message>
        <source>узел %1 не найден</source>
        <translation>host %1 not found</translation>
    </message>
    <message>
        <source>время соединения истекло</source>
        <translation>the connection timed out</translation>
    </message>
    <message>
        <source>не удалось установить TLS-соединение</source>
        <translation>the TLS handshake failed</translation>
    </message>
    <message>
        <source>сеть недоступна</source>
        <translation>the network is not available</translation>
    </message>
    <message>
        <source>ошибка прокси-сервера</source>
        <translation>the proxy failed</translation>
    </message>
    <message>
        <source>ошибка сети %1</source>
        <translation>network error %1</translation>
    </message>
    <message>
        <source>XML с ошибками</source>
        <translation>not well-formed XML</translation>
    </message>
    <message>
        <source>слишком большой документ</source>
        <translation>document too large</translation>
    </message>
    <message>
        <source>слишком глубокая вложенность элементов</source>
        <translation>elements nested too deep</translation>
    </message>
    <message>
        <source>слишком много элементов</source>
        <translation>too many elements</translation>
    </message>
    <message>
        <source>в документе есть DTD</source>
        <translation>document has a DTD</translation>
    </message>
    <message>
        <source>пустой документ</source>
        <translation>empty document</translation>
    </message>
    <message>
        <source>в ответе нет %1</source>
        <translation>no %1 in the reply</translation>
    </message>
    <message>
        <source>неверное значение %1: «%2»</source>
        <translation>%1 is not valid: \&quot;%2\&quot;</translation>
    </message>
    <message>
        <source>нет конверта SOAP 1.2</source>
        <translation>no SOAP 1.2 envelope</translation>
    </message>
    <message>
        <source>нет тела SOAP</source>
        <translation>no body</translation>
    </message>
    <message>
        <source>в теле ожидался %1</source>
        <translation>expected %1 in the body</translation>
    </message>
    <message>
        <source>служба связки ключей не отвечает</source>
        <translation>no keychain service answers</translation>
    </message>
    <message>
        <source>связка ключей отказала в доступе</source>
        <translation>the keychain refused access</translation>
    </message>
    <message>
        <source>связка ключей не умеет хранить пароли</source>
        <translation>the keychain cannot keep passwords</translation>
    </message>
    <message>
        <source>связка ключей не смогла удалить пароль</source>
        <translation>the keychain could not delete the password</translation>
    </message>
    <message>
        <source>связка ключей системы не ответила</source>
        <translation>the system&apos;s keychain did not answer</translation>
    </message>
    <message>
        <source>в этой сборке нет связки ключей</source>
        <translation>this build has no keychain</translation>
    </message>
    <message>
        <source>диспетчер учётных данных Windows отказал (%1)</source>
        <translation>the Windows Credential Manager refused (%1)</translation>
    </message>
    <message>
        <source>ошибка %1</source>
        <translation>error %1</translation>
    </message>
    <message>
        <source>больше допустимого</source>
        <translation>larger than allowed</translation>
    </message>
    <message>
        <source>больше %1 байт</source>
        <translation>more than %1 bytes</translation>
    </message>
    <message>
        <source>ответ не JPEG</source>
        <translation>the answer is no JPEG</translation>
    </message>
    <message>
        <source>камера не даёт снимков: %1</source>
        <translation>the camera gives no snapshot: %1</translation>
    </message>
    <message>
        <source>снимок на другом узле: %1</source>
        <translation>the snapshot is on another host: %1</translation>
    </message>
    <message>
        <source>нет соединения</source>
        <translation>not connected</translation>
    </message>
    <message>
        <source>модуль связки ключей не загружается (%1)</source>
        <translation>the keychain module could not be loaded (%1)</translation>
    </message>
    <message>
        <source>после остановки ещё двигалась: остановлена снова, затем другим способом</source>
        <translation>still moving after the stop: stopped again, then the other way</translation>
    </message>
    <message>
        <source>сетевой модуль не загружается (%1)</source>
        <translation>the network module could not be loaded (%1)</translation>
    </message>
</context>
<context>
    <name>DeviceFieldLamp</name>
    <message>
        <source>IP-камера %1</source>
        <translation>IP camera %1</translation>
    </message>
    <message>
        <source>IP-камера %1 «%2»</source>
        <translation>IP camera %1 “%2”</translation>
    </message>
    <message>
        <source>это собственная линия панели: используйте диалог настройки</source>
        <translation>this is the panel&apos;s own line: use the configuration dialog</translation>
    </message>
    <message>
        <source>линия недоступна: %1</source>
        <translation>line unavailable: %1</translation>
    </message>
    <message>
        <source>Камера %1: %2</source>
        <translation>Camera %1: %2</translation>
    </message>
    <message>
        <source>Камера %1 (VISCA): %2</source>
        <translation>Camera %1 (VISCA): %2</translation>
    </message>
</context>
<context>
    <name>ExtendedPanelTemplate</name>
    <message>
        <source>Дополнительно</source>
        <translation>Extended</translation>
    </message>
    <message>
        <source>Предустановки</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Номер</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Вып.</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>Записать</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Стереть</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Скор.1</source>
        <translation>Spd 1</translation>
    </message>
    <message>
        <source>Скор.2</source>
        <translation>Spd 2</translation>
    </message>
    <message>
        <source>Скор.3</source>
        <translation>Spd 3</translation>
    </message>
    <message>
        <source>Лев.Гр</source>
        <translation>L.Lim</translation>
    </message>
    <message>
        <source>Пр.Гр</source>
        <translation>R.Lim</translation>
    </message>
</context>
<context>
    <name>FrameWords</name>
    <message>
        <source>неизвестная команда %1</source>
        <translation>unknown command %1</translation>
    </message>
    <message>
        <source>стоп</source>
        <translation>stop</translation>
    </message>
    <message>
        <source>влево</source>
        <translation>left</translation>
    </message>
    <message>
        <source>вправо</source>
        <translation>right</translation>
    </message>
    <message>
        <source>вверх</source>
        <translation>up</translation>
    </message>
    <message>
        <source>вниз</source>
        <translation>down</translation>
    </message>
    <message>
        <source>скорость %1/%2</source>
        <translation>speed %1/%2</translation>
    </message>
    <message>
        <source>скорость %1</source>
        <translation>speed %1</translation>
    </message>
    <message>
        <source>приблизить</source>
        <translation>zoom in</translation>
    </message>
    <message>
        <source>отдалить</source>
        <translation>zoom out</translation>
    </message>
    <message>
        <source>фокус дальше</source>
        <translation>focus far</translation>
    </message>
    <message>
        <source>фокус ближе</source>
        <translation>focus near</translation>
    </message>
    <message>
        <source>%1 (предустановка %2)</source>
        <translation>%1 (preset %2)</translation>
    </message>
    <message>
        <source>скорость автосканирования %1</source>
        <translation>auto scan speed %1</translation>
    </message>
    <message>
        <source>скорость автопанорамы %1</source>
        <translation>auto pan speed %1</translation>
    </message>
    <message>
        <source>AUX вкл.</source>
        <translation>AUX on</translation>
    </message>
    <message>
        <source>AUX выкл.</source>
        <translation>AUX off</translation>
    </message>
    <message>
        <source>сброс</source>
        <translation>reset</translation>
    </message>
    <message>
        <source>меню камеры</source>
        <translation>camera menu</translation>
    </message>
    <message>
        <source>автосканирование и автопанорама выкл.</source>
        <translation>auto scan and auto pan off</translation>
    </message>
    <message>
        <source>автосканирование</source>
        <translation>auto scan</translation>
    </message>
    <message>
        <source>автопанорама</source>
        <translation>auto pan</translation>
    </message>
    <message>
        <source>перейти к предустановке %1</source>
        <translation>go to preset %1</translation>
    </message>
    <message>
        <source>левая граница (записать предустановку %1)</source>
        <translation>left limit (set preset %1)</translation>
    </message>
    <message>
        <source>правая граница (записать предустановку %1)</source>
        <translation>right limit (set preset %1)</translation>
    </message>
    <message>
        <source>записать предустановку %1</source>
        <translation>set preset %1</translation>
    </message>
    <message>
        <source>ответ 0xA1: %1</source>
        <translation>answer 0xA1: %1</translation>
    </message>
    <message>
        <source>ответ &apos;%1&apos;: %2</source>
        <translation>answer &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>стереть предустановку %1</source>
        <translation>clear preset %1</translation>
    </message>
    <message>
        <source>AUX %1 вкл.</source>
        <translation>AUX %1 on</translation>
    </message>
    <message>
        <source>AUX %1 выкл.</source>
        <translation>AUX %1 off</translation>
    </message>
    <message>
        <source>запрос положения: панорама</source>
        <translation>position query: pan</translation>
    </message>
    <message>
        <source>запрос положения: наклон</source>
        <translation>position query: tilt</translation>
    </message>
    <message>
        <source>запрос положения: зум</source>
        <translation>position query: zoom</translation>
    </message>
    <message>
        <source>положение: панорама </source>
        <translation>position: pan </translation>
    </message>
    <message>
        <source>положение: наклон </source>
        <translation>position: tilt </translation>
    </message>
    <message>
        <source>положение: зум </source>
        <translation>position: zoom </translation>
    </message>
    <message>
        <source>нет байта начала кадра</source>
        <translation>no start-of-frame byte</translation>
    </message>
    <message>
        <source>нет байта конца кадра</source>
        <translation>no end-of-frame byte</translation>
    </message>
    <message>
        <source>контрольная сумма неверна</source>
        <translation>wrong checksum</translation>
    </message>
    <message>
        <source>0,00° (горизонт)</source>
        <translation>0.00° (horizon)</translation>
    </message>
    <message>
        <source>%1° (выше горизонта)</source>
        <translation>%1° (above the horizon)</translation>
    </message>
    <message>
        <source>%1° (ниже горизонта)</source>
        <translation>%1° (below the horizon)</translation>
    </message>
    <message>
        <source>не кадр, байт: %1</source>
        <translation>not a frame, bytes: %1</translation>
    </message>
    <message>
        <source>Камера %1: %2</source>
        <translation>Camera %1: %2</translation>
    </message>
    <message>
        <source>пропущено до начала кадра, байт: %1</source>
        <translation>skipped before a frame, bytes: %1</translation>
    </message>
    <message>
        <source>короткая датаграмма, байт: %1</source>
        <translation>short datagram, bytes: %1</translation>
    </message>
    <message>
        <source>отброшено: не от камеры</source>
        <translation>dropped: not from a camera</translation>
    </message>
    <message>
        <source>система отбросила датаграмм: %1</source>
        <translation>datagrams the system dropped: %1</translation>
    </message>
    <message>
        <source>,</source>
        <comment>decimal separator</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>повтор удерживаемой команды</source>
        <translation>the held command again</translation>
    </message>
    <message>
        <source>снова: камера двигалась после остановки</source>
        <translation>again: the camera moved on after the stop</translation>
    </message>
</context>
<context>
    <name>IpCamerasEntry</name>
    <message>
        <source>IP-камеры (ONVIF)…</source>
        <translation>IP cameras (ONVIF)…</translation>
    </message>
</context>
<context>
    <name>IpCamerasWindow</name>
    <message>
        <source>IP-камеры (ONVIF)</source>
        <translation>IP cameras (ONVIF)</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Камеры</source>
        <translation>Cameras</translation>
    </message>
    <message>
        <source>Номер</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Адрес</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Состояние</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Новая камера со свободным номером</source>
        <translation>A new camera with a free number</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Связь и возможности</source>
        <translation>Connection and features</translation>
    </message>
    <message>
        <source>Пароли камер нельзя сохранить на этом компьютере: %1. Введённый пароль действует до закрытия панели.</source>
        <translation>The cameras&apos; passwords cannot be stored on this computer: %1. A password typed in holds until the panel closes.</translation>
    </message>
    <message>
        <source>Новая камера: заполните поля, «Проверить», затем «Сохранить».</source>
        <translation>New camera: fill in the fields, “Check”, then “Save”.</translation>
    </message>
    <message>
        <source>Все номера %1…%2 уже заняты камерами.</source>
        <translation>All numbers %1…%2 are taken by cameras already.</translation>
    </message>
    <message>
        <source>Камера ещё не проверена.</source>
        <translation>The camera is not checked yet.</translation>
    </message>
    <message>
        <source>Номер %1 уже занят камерой «%2».</source>
        <translation>Number %1 is taken by camera “%2” already.</translation>
    </message>
    <message>
        <source>Адрес не подходит: нужен узел[:порт], http://… или https://…</source>
        <translation>The address does not fit: host[:port], http://… or https://… is needed</translation>
    </message>
    <message>
        <source>Сохранено.</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <source>Камера %1 удалена.</source>
        <translation>Camera %1 removed.</translation>
    </message>
    <message>
        <source>Проверка: подключение…</source>
        <translation>Check: connecting…</translation>
    </message>
    <message>
        <source>Проверка: </source>
        <translation>Check: </translation>
    </message>
    <message>
        <source>Состояние: </source>
        <translation>State: </translation>
    </message>
    <message>
        <source>Что умеет камера, будет видно после подключения.</source>
        <translation>What the camera can do shows once it is connected.</translation>
    </message>
</context>
<context>
    <name>JoystickEntry</name>
    <message>
        <source>Джойстик…</source>
        <translation>Joystick…</translation>
    </message>
    <message>
        <source>Джойстик включён</source>
        <translation>Joystick on</translation>
    </message>
</context>
<context>
    <name>JoystickWindow</name>
    <message>
        <source>Крестовина вверх</source>
        <translation>Hat up</translation>
    </message>
    <message>
        <source>Крестовина вправо</source>
        <translation>Hat right</translation>
    </message>
    <message>
        <source>Крестовина вниз</source>
        <translation>Hat down</translation>
    </message>
    <message>
        <source>Крестовина влево</source>
        <translation>Hat left</translation>
    </message>
    <message>
        <source>Ось %1</source>
        <translation>Axis %1</translation>
    </message>
    <message>
        <source>Джойстик</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>Джойстик включён</source>
        <translation>Joystick on</translation>
    </message>
    <message>
        <source>Оси</source>
        <translation>Axes</translation>
    </message>
    <message>
        <source>Отклонение</source>
        <translation>Deflection</translation>
    </message>
    <message>
        <source>Роль</source>
        <translation>Role</translation>
    </message>
    <message>
        <source>Инверсия</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>Мёртвая зона</source>
        <translation>Dead zone</translation>
    </message>
    <message>
        <source>Кривая:</source>
        <translation>Curve:</translation>
    </message>
    <message>
        <source>Линейная</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Квадратичная</source>
        <translation>Quadratic</translation>
    </message>
    <message>
        <source>Квадратичная даёт точные малые скорости у центра</source>
        <translation>Quadratic gives fine low speeds near the centre</translation>
    </message>
    <message>
        <source>Ограничить скоростью слайдера</source>
        <translation>Cap at the slider&apos;s speed</translation>
    </message>
    <message>
        <source>Кнопки и крестовина</source>
        <translation>Buttons and hat</translation>
    </message>
    <message>
        <source>Назначения кнопок</source>
        <translation>Button bindings</translation>
    </message>
    <message>
        <source>Действие</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Номер</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Кнопка %1</source>
        <translation>Button %1</translation>
    </message>
    <message>
        <source>По умолчанию</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>Заполнить настройки значениями по умолчанию</source>
        <translation>Fill the settings with the default values</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Джойстик не подключён</source>
        <translation>No joystick connected</translation>
    </message>
    <message>
        <source>Библиотека SDL2 не найдена или не загружается: джойстик недоступен</source>
        <translation>The SDL2 library is missing or does not load: no joystick</translation>
    </message>
    <message>
        <source>Библиотека SDL2 не запустила джойстики: джойстик недоступен</source>
        <translation>The SDL2 library did not start its joysticks: no joystick</translation>
    </message>
</context>
<context>
    <name>KeyboardDrive</name>
    <message>
        <source>Влево (←)</source>
        <translation>Left (←)</translation>
    </message>
    <message>
        <source>Вправо (→)</source>
        <translation>Right (→)</translation>
    </message>
    <message>
        <source>Вверх (↑)</source>
        <translation>Up (↑)</translation>
    </message>
    <message>
        <source>Вниз (↓)</source>
        <translation>Down (↓)</translation>
    </message>
    <message>
        <source>Влево и вверх (← ↑, Num 7)</source>
        <translation>Left and up (← ↑, Num 7)</translation>
    </message>
    <message>
        <source>Вправо и вверх (→ ↑, Num 9)</source>
        <translation>Right and up (→ ↑, Num 9)</translation>
    </message>
    <message>
        <source>Влево и вниз (← ↓, Num 1)</source>
        <translation>Left and down (← ↓, Num 1)</translation>
    </message>
    <message>
        <source>Вправо и вниз (→ ↓, Num 3)</source>
        <translation>Right and down (→ ↓, Num 3)</translation>
    </message>
    <message>
        <source>Приблизить (Num +)</source>
        <translation>Zoom in (Num +)</translation>
    </message>
    <message>
        <source>Отдалить (Num -)</source>
        <translation>Zoom out (Num -)</translation>
    </message>
    <message>
        <source>Фокус дальше (PgUp)</source>
        <translation>Focus far (PgUp)</translation>
    </message>
    <message>
        <source>Фокус ближе (PgDn)</source>
        <translation>Focus near (PgDn)</translation>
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
<context>
    <name>LineColumns</name>
    <message>
        <source>отправлено</source>
        <translation>sent</translation>
    </message>
    <message>
        <source>получено</source>
        <translation>received</translation>
    </message>
    <message>
        <source>получено и переслано</source>
        <translation>received and relayed</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Направление</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Линия</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Протокол</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Байты</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Meaning</translation>
    </message>
</context>
<context>
    <name>LineMonitorEntry</name>
    <message>
        <source>Сохранить строки монитора</source>
        <translation>Save the monitor&apos;s rows</translation>
    </message>
    <message>
        <source>монитор.tsv</source>
        <translation>monitor.tsv</translation>
    </message>
    <message>
        <source>Текст с табуляцией (*.tsv *.txt)</source>
        <translation>Tab-separated text (*.tsv *.txt)</translation>
    </message>
    <message>
        <source>Монитор линии…</source>
        <translation>Line monitor…</translation>
    </message>
</context>
<context>
    <name>LineMonitorWindow</name>
    <message>
        <source>Монитор линии</source>
        <translation>Line monitor</translation>
    </message>
    <message>
        <source>принято и передано</source>
        <translation>received and relayed</translation>
    </message>
    <message>
        <source>IP-камера 64 (255.255.255.255:65535)</source>
        <translation>IP camera 64 (255.255.255.255:65535)</translation>
    </message>
    <message>
        <source>Протокол</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Камера:</source>
        <translation>Camera:</translation>
    </message>
    <message>
        <source>все</source>
        <translation>all</translation>
    </message>
    <message>
        <source>Направление:</source>
        <translation>Direction:</translation>
    </message>
    <message>
        <source>Все</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Отправленные</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Принятые</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Положение</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Следить</source>
        <translation>Follow</translation>
    </message>
    <message>
        <source>Строк: %1   отброшено: %2</source>
        <translation>Rows: %1   dropped: %2</translation>
    </message>
    <message>
        <source>   задержано паузой: %1</source>
        <translation>   held by the pause: %1</translation>
    </message>
    <message>
        <source>   система отбросила датаграмм: %1</source>
        <translation>   datagrams the system dropped: %1</translation>
    </message>
    <message>
        <source>Ответы камеры: </source>
        <translation>Camera&apos;s answers: </translation>
    </message>
    <message>
        <source>Запросить панораму, наклон и зум камеры (F5)</source>
        <translation>Ask for the camera&apos;s pan, tilt and zoom (F5)</translation>
    </message>
    <message>
        <source>в Pelco P нет стандартного запроса положения</source>
        <translation>Pelco P has no standard position query</translation>
    </message>
    <message>
        <source>Не удалось сохранить %1: %2</source>
        <translation>Could not save %1: %2</translation>
    </message>
</context>
<context>
    <name>MainWindowTemplate</name>
    <message>
        <source>Настр.</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Меню</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>PTZ управление</source>
        <translation>PTZ control</translation>
    </message>
    <message>
        <source>Номер</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>уст-ва</source>
        <translation>no.</translation>
    </message>
    <message>
        <source>Скор.</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Вкл.</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Выкл</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Настроить</source>
        <translation>Setup</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Введите целое число.</source>
        <translation>Enter a whole number.</translation>
    </message>
    <message>
        <source>Введите не более %1 знаков.</source>
        <translation>Enter no more than %1 characters.</translation>
    </message>
    <message>
        <source>Введите адрес от 1 до 64</source>
        <translation>Enter an address from 1 to 64</translation>
    </message>
    <message>
        <source>Введите адрес от 1 до 255</source>
        <translation>Enter an address from 1 to 255</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Неправильные настройки COM порта</source>
        <translation>Wrong COM port settings</translation>
    </message>
    <message>
        <source>Невозможно инициализировать порт</source>
        <translation>Cannot initialise the port</translation>
    </message>
    <message>
        <source>Ошибка порта</source>
        <translation>Port error</translation>
    </message>
    <message>
        <source>Ошибка инициализации WinSock</source>
        <translation>WinSock initialisation error</translation>
    </message>
    <message>
        <source>Ошибка настройки соединения (1)</source>
        <translation>Connection set-up error (1)</translation>
    </message>
    <message>
        <source>Ошибка настройки соединения (3)</source>
        <translation>Connection set-up error (3)</translation>
    </message>
    <message>
        <source>Ошибка настройки соединения (4)</source>
        <translation>Connection set-up error (4)</translation>
    </message>
</context>
<context>
    <name>OfferText</name>
    <message>
        <source>есть</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>no</translation>
    </message>
    <message>
        <source>без самоостановки</source>
        <translation>no self-stop</translation>
    </message>
    <message>
        <source>от %1 до %2 с (движение идёт %3 с)</source>
        <translation>%1 to %2 s (a move runs %3 s)</translation>
    </message>
    <message>
        <source>Поворот и наклон: %1</source>
        <translation>Pan and tilt: %1</translation>
    </message>
    <message>
        <source>Трансфокатор: %1</source>
        <translation>Zoom: %1</translation>
    </message>
    <message>
        <source>Фокус: %1</source>
        <translation>Focus: %1</translation>
    </message>
    <message>
        <source>Предустановки: %1</source>
        <translation>Presets: %1</translation>
    </message>
    <message>
        <source>Доп. команды: %1</source>
        <translation>Auxiliary commands: %1</translation>
    </message>
    <message>
        <source>Тайм-аут движения: %1</source>
        <translation>Move timeout: %1</translation>
    </message>
</context>
<context>
    <name>OnvifRow</name>
    <message>
        <source>IP-камера %1: %2</source>
        <translation>IP camera %1: %2</translation>
    </message>
</context>
<context>
    <name>PositionReading</name>
    <message>
        <source>движется</source>
        <translation>moving</translation>
    </message>
    <message>
        <source>стоит</source>
        <translation>still</translation>
    </message>
    <message>
        <source>Положение: панорама %1   наклон %2   зум %3</source>
        <translation>Position: pan %1   tilt %2   zoom %3</translation>
    </message>
    <message>
        <source>панорама и наклон: </source>
        <translation>pan and tilt: </translation>
    </message>
    <message>
        <source>зум: </source>
        <translation>zoom: </translation>
    </message>
    <message>
        <source>Положение: нет ответа</source>
        <translation>Position: no answer</translation>
    </message>
</context>
<context>
    <name>PresetPictures</name>
    <message>
        <source>это не картинка</source>
        <translation>not a picture</translation>
    </message>
    <message>
        <source>не удалось создать папку %1</source>
        <translation>cannot make the folder %1</translation>
    </message>
    <message>
        <source>не удалось записать %1</source>
        <translation>cannot write %1</translation>
    </message>
</context>
<context>
    <name>PresetsWindow</name>
    <message>
        <source>Предустановки…</source>
        <translation>Presets…</translation>
    </message>
    <message>
        <source>Предустановки</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Номер</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Название</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Снимок</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Скорость</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Номер:</source>
        <translation>No.:</translation>
    </message>
    <message>
        <source>Enter сохраняет название</source>
        <translation>Enter keeps the name</translation>
    </message>
    <message>
        <source>Название:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>своя у камеры</source>
        <translation>the camera&apos;s own</translation>
    </message>
    <message>
        <source>Скорость вызова:</source>
        <translation>Recall speed:</translation>
    </message>
    <message>
        <source>Перейти</source>
        <translation>Go to</translation>
    </message>
    <message>
        <source>Запомнить</source>
        <translation>Store</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Переименовать</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Снимок того, что камера видит сейчас, для этой предустановки</source>
        <translation>A snapshot of what the camera sees now, for this preset</translation>
    </message>
    <message>
        <source>Камера переходит к предустановке (двойной щелчок или Enter в списке)</source>
        <translation>The camera goes to the preset (double-click or Enter in the list)</translation>
    </message>
    <message>
        <source>Предустановка запоминает, куда камера смотрит сейчас</source>
        <translation>The preset keeps where the camera points now</translation>
    </message>
    <message>
        <source>Камера %1</source>
        <translation>Camera %1</translation>
    </message>
    <message>
        <source>Камера не выбрана</source>
        <translation>No camera selected</translation>
    </message>
    <message>
        <source>Номер этой предустановке даётся в окне «IP-камеры (ONVIF)»</source>
        <translation>This preset&apos;s number is given in the “IP cameras (ONVIF)” window</translation>
    </message>
    <message>
        <source>0: с той скоростью, что задана у камеры</source>
        <translation>0: at the speed the camera has set</translation>
    </message>
    <message>
        <source>Снимок того, что камера видит сейчас</source>
        <translation>A snapshot of what the camera sees now</translation>
    </message>
    <message>
        <source>Переход к предустановке %1.</source>
        <translation>Going to preset %1.</translation>
    </message>
    <message>
        <source>Предустановка %1 запомнена.</source>
        <translation>Preset %1 stored.</translation>
    </message>
    <message>
        <source>Предустановка %1 удалена.</source>
        <translation>Preset %1 removed.</translation>
    </message>
    <message>
        <source>Название предустановки %1 сохранено.</source>
        <translation>The name of preset %1 is kept.</translation>
    </message>
    <message>
        <source>Снимок предустановки %1 запрошен.</source>
        <translation>A snapshot of preset %1 was asked for.</translation>
    </message>
</context>
<context>
    <name>RowCells</name>
    <message>
        <source>состояние</source>
        <translation>state</translation>
    </message>
    <message>
        <source>не выполнено</source>
        <translation>not done</translation>
    </message>
    <message>
        <source>IP-камера %1 (%2)</source>
        <translation>IP camera %1 (%2)</translation>
    </message>
</context>
<context>
    <name>SessionStateTexts</name>
    <message>
        <source>не подключена</source>
        <translation>not connected</translation>
    </message>
    <message>
        <source>подключение…</source>
        <translation>connecting…</translation>
    </message>
    <message>
        <source>подключена</source>
        <translation>connected</translation>
    </message>
    <message>
        <source>нет связи</source>
        <translation>no connection</translation>
    </message>
    <message>
        <source>неверный пароль</source>
        <translation>wrong password</translation>
    </message>
    <message>
        <source>камера отказала</source>
        <translation>camera refused</translation>
    </message>
    <message>
        <source>новый сертификат</source>
        <translation>new certificate</translation>
    </message>
    <message>
        <source>сертификат изменился</source>
        <translation>certificate changed</translation>
    </message>
</context>
<context>
    <name>TableCameraEditor</name>
    <message>
        <source>Последовательный порт</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>COM3 или /dev/ttyUSB1</source>
        <translation>COM3 or /dev/ttyUSB1</translation>
    </message>
    <message>
        <source>RTS переключает RS-485 на передачу</source>
        <translation>RTS switches RS-485 to sending</translation>
    </message>
    <message>
        <source>Порт:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Скорость, бит/с:</source>
        <translation>Rate, bit/s:</translation>
    </message>
    <message>
        <source>Адрес:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Порт UDP:</source>
        <translation>UDP port:</translation>
    </message>
    <message>
        <source>Номер:</source>
        <translation>No.:</translation>
    </message>
    <message>
        <source>Имя:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Протокол:</source>
        <translation>Protocol:</translation>
    </message>
    <message>
        <source>Связь:</source>
        <translation>Link:</translation>
    </message>
    <message>
        <source>Адрес на линии:</source>
        <translation>Address on the line:</translation>
    </message>
    <message>
        <source> с</source>
        <translation> s</translation>
    </message>
    <message>
        <source>0 — никогда</source>
        <translation>0 — never</translation>
    </message>
    <message>
        <source>стоп протокола</source>
        <translation>the protocol&apos;s stop</translation>
    </message>
    <message>
        <source>движение с нулевой скоростью</source>
        <translation>a move at zero speed</translation>
    </message>
    <message>
        <source>оба</source>
        <translation>both</translation>
    </message>
    <message>
        <source>проверять остановку запросом положения (Pelco D)</source>
        <translation>check the stop by asking the position (Pelco D)</translation>
    </message>
    <message>
        <source>повторять команду движения:</source>
        <translation>repeat the motion command:</translation>
    </message>
    <message>
        <source>Остановка:</source>
        <translation>Stop:</translation>
    </message>
</context>
<context>
    <name>ViscaEntryEditor</name>
    <message>
        <source>VISCA по IP (с заголовком)</source>
        <translation>VISCA over IP (with header)</translation>
    </message>
    <message>
        <source>VISCA по UDP без заголовка</source>
        <translation>Raw VISCA over UDP</translation>
    </message>
    <message>
        <source>VISCA по TCP без заголовка</source>
        <translation>Raw VISCA over TCP</translation>
    </message>
    <message>
        <source>Последовательный порт</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>Ответы на порт 52381 (для камер, что шлют только туда)</source>
        <translation>Replies to port 52381 (for cameras that send only there)</translation>
    </message>
    <message>
        <source>Адрес:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Порт:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>COM3 или /dev/ttyUSB1</source>
        <translation>COM3 or /dev/ttyUSB1</translation>
    </message>
    <message>
        <source>Скорость, бит/с:</source>
        <translation>Rate, bit/s:</translation>
    </message>
    <message>
        <source>счётчик</source>
        <translation>counting</translation>
    </message>
    <message>
        <source>всегда 0</source>
        <translation>always 0</translation>
    </message>
    <message>
        <source>Обратная панорама</source>
        <translation>Invert pan</translation>
    </message>
    <message>
        <source>Обратный наклон</source>
        <translation>Invert tilt</translation>
    </message>
    <message>
        <source>0 (предустановка N — память N)</source>
        <translation>0 (preset N is memory N)</translation>
    </message>
    <message>
        <source>1 (предустановка N — память N−1)</source>
        <translation>1 (preset N is memory N−1)</translation>
    </message>
    <message>
        <source>Связь:</source>
        <translation>Link:</translation>
    </message>
    <message>
        <source>Адрес камеры:</source>
        <translation>Camera address:</translation>
    </message>
    <message>
        <source>Номера посылок:</source>
        <translation>Sequence numbers:</translation>
    </message>
    <message>
        <source>Наибольшая скорость панорамы:</source>
        <translation>Top pan speed:</translation>
    </message>
    <message>
        <source>Наибольшая скорость наклона:</source>
        <translation>Top tilt speed:</translation>
    </message>
    <message>
        <source>Первая предустановка камеры:</source>
        <translation>Camera&apos;s first preset:</translation>
    </message>
    <message>
        <source>Предустановок у камеры:</source>
        <translation>Presets of the camera:</translation>
    </message>
</context>
<context>
    <name>ViscaWords</name>
    <message>
        <source>скорость %1</source>
        <translation>speed %1</translation>
    </message>
    <message>
        <source>влево</source>
        <translation>left</translation>
    </message>
    <message>
        <source>вправо</source>
        <translation>right</translation>
    </message>
    <message>
        <source>вверх</source>
        <translation>up</translation>
    </message>
    <message>
        <source>вниз</source>
        <translation>down</translation>
    </message>
    <message>
        <source>скорость %1/%2</source>
        <translation>speed %1/%2</translation>
    </message>
    <message>
        <source>%1 (гнездо %2)</source>
        <translation>%1 (socket %2)</translation>
    </message>
    <message>
        <source>стоп</source>
        <translation>stop</translation>
    </message>
    <message>
        <source>домой</source>
        <translation>home</translation>
    </message>
    <message>
        <source>приблизить, %1</source>
        <translation>zoom in, %1</translation>
    </message>
    <message>
        <source>отдалить, %1</source>
        <translation>zoom out, %1</translation>
    </message>
    <message>
        <source>зум стоп</source>
        <translation>zoom stop</translation>
    </message>
    <message>
        <source>фокус дальше, %1</source>
        <translation>focus far, %1</translation>
    </message>
    <message>
        <source>фокус ближе, %1</source>
        <translation>focus near, %1</translation>
    </message>
    <message>
        <source>фокус стоп</source>
        <translation>focus stop</translation>
    </message>
    <message>
        <source>автофокус</source>
        <translation>auto focus</translation>
    </message>
    <message>
        <source>ручной фокус</source>
        <translation>manual focus</translation>
    </message>
    <message>
        <source>записать память %1</source>
        <translation>set memory %1</translation>
    </message>
    <message>
        <source>перейти к памяти %1</source>
        <translation>recall memory %1</translation>
    </message>
    <message>
        <source>стереть память %1</source>
        <translation>reset memory %1</translation>
    </message>
    <message>
        <source>меню камеры</source>
        <translation>camera menu</translation>
    </message>
    <message>
        <source>назначить адреса</source>
        <translation>address set</translation>
    </message>
    <message>
        <source>адреса назначены, следующий %1</source>
        <translation>addresses set, next %1</translation>
    </message>
    <message>
        <source>очистить буферы</source>
        <translation>clear buffers</translation>
    </message>
    <message>
        <source>запрос положения</source>
        <translation>position inquiry</translation>
    </message>
    <message>
        <source>запрос зума</source>
        <translation>zoom inquiry</translation>
    </message>
    <message>
        <source>принято</source>
        <translation>acknowledged</translation>
    </message>
    <message>
        <source>выполнено</source>
        <translation>completed</translation>
    </message>
    <message>
        <source>положение: панорама %1, наклон %2</source>
        <translation>position: pan %1, tilt %2</translation>
    </message>
    <message>
        <source>зум: %1</source>
        <translation>zoom: %1</translation>
    </message>
    <message>
        <source>ответ на запрос</source>
        <translation>inquiry answer</translation>
    </message>
    <message>
        <source>ошибка: %1</source>
        <translation>error: %1</translation>
    </message>
    <message>
        <source>сброс счётчика</source>
        <translation>sequence reset</translation>
    </message>
    <message>
        <source>счётчик сброшен</source>
        <translation>sequence reset done</translation>
    </message>
    <message>
        <source>ошибка номера</source>
        <translation>sequence number error</translation>
    </message>
    <message>
        <source>ошибка сообщения</source>
        <translation>message error</translation>
    </message>
    <message>
        <source>неизвестное сообщение</source>
        <translation>unknown message</translation>
    </message>
    <message>
        <source>Камера %1: %2</source>
        <translation>Camera %1: %2</translation>
    </message>
    <message>
        <source> (№ %1)</source>
        <translation> (no. %1)</translation>
    </message>
    <message>
        <source>неполный заголовок</source>
        <translation>incomplete header</translation>
    </message>
    <message>
        <source>неверная длина сообщения</source>
        <translation>wrong message length</translation>
    </message>
    <message>
        <source>синтаксическая ошибка</source>
        <translation>syntax error</translation>
    </message>
    <message>
        <source>буфер команд заполнен</source>
        <translation>command buffer full</translation>
    </message>
    <message>
        <source>команда отменена</source>
        <translation>command cancelled</translation>
    </message>
    <message>
        <source>нет такого гнезда</source>
        <translation>no such socket</translation>
    </message>
    <message>
        <source>команда невыполнима</source>
        <translation>command not executable</translation>
    </message>
    <message>
        <source>код %1</source>
        <translation>code %1</translation>
    </message>
    <message>
        <source>нет ответа</source>
        <translation>no answer</translation>
    </message>
    <message>
        <source>нет ответа на стоп</source>
        <translation>no answer to the stop</translation>
    </message>
    <message>
        <source>отказ: %1</source>
        <translation>refused: %1</translation>
    </message>
    <message>
        <source>отказ: ошибка сообщения</source>
        <translation>refused: message error</translation>
    </message>
    <message>
        <source>нет связи</source>
        <translation>not connected</translation>
    </message>
    <message>
        <source>подключена</source>
        <translation>connected</translation>
    </message>
    <message>
        <source>не опрошена</source>
        <translation>not yet asked</translation>
    </message>
    <message>
        <source>предустановка %1: камера считает с %2</source>
        <translation>preset %1: the camera counts from %2</translation>
    </message>
    <message>
        <source>предустановка %1: у камеры только %2–%3</source>
        <translation>preset %1: the camera has only %2–%3</translation>
    </message>
</context>
</TS>
