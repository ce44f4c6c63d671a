<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AnimationContent</name>
    <message>
        <source>the animation has no frames to step through</source>
        <translation>у анимации нет кадров для перехода</translation>
    </message>
</context>
<context>
    <name>CAceCodeEditor</name>
    <message>
        <source>Search...</source>
        <translation>Поиск...</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>Найти предыдущее</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Найти следующее</translation>
    </message>
</context>
<context>
    <name>CAddRemoveItemCommand</name>
    <message>
        <source>Delete %1 block</source>
        <translation>Удалить блок %1</translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation>Удалить страницу</translation>
    </message>
    <message>
        <source>Delete items</source>
        <translation>Удалить объекты</translation>
    </message>
    <message>
        <source>Insert %1 block</source>
        <translation>Вставить блок %1</translation>
    </message>
    <message>
        <source>Insert page</source>
        <translation>Вставить страницу</translation>
    </message>
    <message numerus="yes">
        <source>Insert %n items</source>
        <translation>
            <numerusform>Вставить %n объект</numerusform>
            <numerusform>Вставить %n объекта</numerusform>
            <numerusform>Вставить %n объектов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CArrangeAvailability</name>
    <message>
        <source>Needs three or more items: the first and the last keep their places</source>
        <translation>Нужно три элемента или больше: первый и последний остаются на местах</translation>
    </message>
    <message>
        <source>Needs three or more selected items: the outer ones keep their places</source>
        <translation>Нужно выделить три элемента или больше: крайние остаются на местах</translation>
    </message>
</context>
<context>
    <name>CAuthorizationWeb</name>
    <message>
        <source>&lt;h3&gt;No cloud address is configured.&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Адрес облака не настроен.&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Set the cloud site&apos;s address in the setting &quot;%1&quot; or in the environment variable %2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Укажите адрес облачного сайта в настройке &quot;%1&quot; или в переменной окружения %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>%1 (%2%)</source>
        <translation>%1 (%2%)</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The page was not loaded.&lt;/h3&gt;&lt;p&gt;Its certificate was refused: %1&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Страница не загружена.&lt;/h3&gt;&lt;p&gt;Её сертификат отклонён: %1&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>CBasePropertyCommand</name>
    <message>
        <source>Change base property</source>
        <translation>Изменить свойство объекта</translation>
    </message>
    <message>
        <source>Set user script</source>
        <translation>Задать пользовательский скрипт</translation>
    </message>
</context>
<context>
    <name>CBlock</name>
    <message>
        <source>text</source>
        <translation>текст</translation>
    </message>
    <message>
        <source>image gallery</source>
        <translation>галерея изображений</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>аудио</translation>
    </message>
    <message>
        <source>web view</source>
        <translation>веб-страница</translation>
    </message>
    <message>
        <source>youtube video</source>
        <translation>видео YouTube</translation>
    </message>
    <message>
        <source>map</source>
        <translation>карта</translation>
    </message>
    <message>
        <source>video</source>
        <translation>видео</translation>
    </message>
    <message>
        <source>animation</source>
        <translation>анимация</translation>
    </message>
    <message>
        <source>camera</source>
        <translation>камера</translation>
    </message>
    <message>
        <source>pdf pages</source>
        <translation>страницы PDF</translation>
    </message>
    <message>
        <source>diorama</source>
        <translation>диорама</translation>
    </message>
    <message>
        <source>3d model</source>
        <translation>3D-модель</translation>
    </message>
    <message>
        <source>chart</source>
        <translation>диаграмма</translation>
    </message>
    <message>
        <source>table</source>
        <translation>таблица</translation>
    </message>
    <message>
        <source>form</source>
        <translation>форма</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>календарь</translation>
    </message>
    <message>
        <source>audio recorder</source>
        <translation>диктофон</translation>
    </message>
    <message>
        <source>component</source>
        <translation>компонент</translation>
    </message>
    <message>
        <source>pdf viewer</source>
        <translation>просмотр PDF</translation>
    </message>
    <message>
        <source>http request</source>
        <translation>HTTP-запрос</translation>
    </message>
    <message>
        <source>string</source>
        <translation>строка</translation>
    </message>
    <message>
        <source>number</source>
        <translation>число</translation>
    </message>
    <message>
        <source>boolean</source>
        <translation>логическое значение</translation>
    </message>
    <message>
        <source>date</source>
        <translation>дата</translation>
    </message>
    <message>
        <source>array</source>
        <translation>массив</translation>
    </message>
    <message>
        <source>timer</source>
        <translation>таймер</translation>
    </message>
    <message>
        <source>in-app purchase</source>
        <translation>встроенная покупка</translation>
    </message>
</context>
<context>
    <name>CBlockPropertiesCommand</name>
    <message>
        <source>Resize item</source>
        <translation>Изменить размер элемента</translation>
    </message>
    <message>
        <source>Resize items</source>
        <translation>Изменить размер элементов</translation>
    </message>
    <message>
        <source>Change item geometry</source>
        <translation>Изменить геометрию элемента</translation>
    </message>
    <message>
        <source>Change items geometry</source>
        <translation>Изменить геометрию элементов</translation>
    </message>
    <message>
        <source>Change item rotation</source>
        <translation>Повернуть элемент</translation>
    </message>
    <message>
        <source>Change items rotation</source>
        <translation>Повернуть элементы</translation>
    </message>
    <message>
        <source>Change item size</source>
        <translation>Изменить размер элемента</translation>
    </message>
    <message>
        <source>Change items size</source>
        <translation>Изменить размер элементов</translation>
    </message>
    <message>
        <source>Change item height</source>
        <translation>Изменить высоту элемента</translation>
    </message>
    <message>
        <source>Change items height</source>
        <translation>Изменить высоту элементов</translation>
    </message>
    <message>
        <source>Change item width</source>
        <translation>Изменить ширину элемента</translation>
    </message>
    <message>
        <source>Change items width</source>
        <translation>Изменить ширину элементов</translation>
    </message>
    <message>
        <source>Change item position</source>
        <translation>Переместить элемент</translation>
    </message>
    <message>
        <source>Change items position</source>
        <translation>Переместить элементы</translation>
    </message>
    <message>
        <source>Change item y position</source>
        <translation>Изменить положение элемента по y</translation>
    </message>
    <message>
        <source>Change items y position</source>
        <translation>Изменить положение элементов по y</translation>
    </message>
    <message>
        <source>Change item x position</source>
        <translation>Изменить положение элемента по x</translation>
    </message>
    <message>
        <source>Change items x position</source>
        <translation>Изменить положение элементов по x</translation>
    </message>
</context>
<context>
    <name>CCacheController</name>
    <message>
        <source>Aborted</source>
        <translation>Прервано</translation>
    </message>
</context>
<context>
    <name>CCacheFileRename</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Filename is empty</source>
        <translation>Имя файла пустое</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Недопустимое имя файла</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists</source>
        <translation>«%1» уже существует</translation>
    </message>
    <message>
        <source>Can&apos;t rename file. Perhaps it&apos;s in use.</source>
        <translation>Не удалось переименовать файл. Возможно, он используется.</translation>
    </message>
</context>
<context>
    <name>CCacheJobs</name>
    <message>
        <source>The cache holds no project model to save.</source>
        <translation>В кэше нет модели проекта для сохранения.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Папка %1 не существует.</translation>
    </message>
    <message>
        <source>The cache folder %1 cannot be found.</source>
        <translation>Папка кэша %1 не найдена.</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Прервано</translation>
    </message>
    <message>
        <source>Some files of the cache could not be removed: %1</source>
        <translation>Не удалось удалить некоторые файлы кэша: %1</translation>
    </message>
    <message>
        <source>The package holds no project model.</source>
        <translation>В пакете нет модели проекта.</translation>
    </message>
    <message>
        <source>The project model cannot be read.</source>
        <translation>Не удалось прочитать модель проекта.</translation>
    </message>
    <message>
        <source>This file was created by a newer version of Quillora. Update Quillora to open it.</source>
        <translation>Этот файл создан более новой версией Quillora. Обновите Quillora, чтобы открыть его.</translation>
    </message>
    <message>
        <source>Unknown property &quot;%1&quot;</source>
        <translation>Неизвестное свойство «%1»</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Не удалось прочитать %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>Cannot copy %1: %2</source>
        <translation>Не удалось скопировать %1: %2</translation>
    </message>
    <message>
        <source>There is not enough free disk space to unpack %1: it needs %2, and the disk of %3 has %4 free.</source>
        <translation>Недостаточно места на диске, чтобы распаковать %1: нужно %2, а на диске папки %3 свободно %4.</translation>
    </message>
    <message>
        <source>%1 has been changed by another program.</source>
        <translation>Файл %1 был изменён другой программой.</translation>
    </message>
</context>
<context>
    <name>CCharacterMap</name>
    <message>
        <source>Icons</source>
        <translation>Иконки</translation>
    </message>
    <message>
        <source>Search icon</source>
        <translation>Поиск иконки</translation>
    </message>
    <message>
        <source>Icons by</source>
        <translation>Иконки:</translation>
    </message>
</context>
<context>
    <name>CChartFill</name>
    <message>
        <source>Other</source>
        <translation>Прочее</translation>
    </message>
</context>
<context>
    <name>CChartModel</name>
    <message>
        <source>Series %1</source>
        <translation>Ряд %1</translation>
    </message>
    <message>
        <source>Q%1</source>
        <translation>К%1</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Ряд</translation>
    </message>
</context>
<context>
    <name>CChoicePopup</name>
    <message>
        <source>Type to filter</source>
        <translation>Введите текст для поиска</translation>
    </message>
</context>
<context>
    <name>CCodeEditor</name>
    <message>
        <source>The file name is not allowed</source>
        <translation>Недопустимое имя файла</translation>
    </message>
</context>
<context>
    <name>CColorWidget</name>
    <message>
        <source>Copy color</source>
        <translation>Копировать цвет</translation>
    </message>
    <message>
        <source>Paste color</source>
        <translation>Вставить цвет</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Прозрачный</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Select color...</source>
        <translation>Выбор цвета...</translation>
    </message>
</context>
<context>
    <name>CComponentActions</name>
    <message>
        <source>no item has that key</source>
        <translation>нет элемента с таким ключом</translation>
    </message>
</context>
<context>
    <name>CContentController</name>
    <message>
        <source>The application folders could not be created. Check that your home folder is writable.</source>
        <translation>Не удалось создать папки приложения. Проверьте, что в домашнюю папку разрешена запись.</translation>
    </message>
    <message>
        <source>The project cache is in use by another running copy of Quillora. Close it and try again.</source>
        <translation>Кэш проекта занят другой запущенной копией Quillora. Закройте её и повторите попытку.</translation>
    </message>
    <message>
        <source>The QML engine could not be started.</source>
        <translation>Не удалось запустить движок QML.</translation>
    </message>
    <message>
        <source>The scene could not be loaded.</source>
        <translation>Не удалось загрузить сцену.</translation>
    </message>
    <message>
        <source>Start-up was stopped on request (QUILLORA_CORE_FAIL_INIT).</source>
        <translation>Запуск остановлен по запросу (QUILLORA_CORE_FAIL_INIT).</translation>
    </message>
    <message>
        <source>Unknown error %1.</source>
        <translation>Неизвестная ошибка %1.</translation>
    </message>
    <message>
        <source>The content engine could not be started.</source>
        <translation>Не удалось запустить движок содержимого.</translation>
    </message>
</context>
<context>
    <name>CContentTreeMenu</name>
    <message>
        <source>Open page</source>
        <translation>Открыть страницу</translation>
    </message>
    <message>
        <source>Add page</source>
        <translation>Добавить страницу</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Добавить группу</translation>
    </message>
    <message>
        <source>Group blocks</source>
        <translation>Сгруппировать блоки</translation>
    </message>
    <message>
        <source>Copy item</source>
        <translation>Копировать элемент</translation>
    </message>
    <message>
        <source>Paste item into selected</source>
        <translation>Вставить элемент в выбранный</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>Удалить элемент</translation>
    </message>
    <message>
        <source>Duplicate item</source>
        <translation>Дублировать элемент</translation>
    </message>
    <message>
        <source>Copy style</source>
        <translation>Копировать стиль</translation>
    </message>
    <message>
        <source>Paste style</source>
        <translation>Вставить стиль</translation>
    </message>
    <message>
        <source>Insert action</source>
        <translation>Вставить действие</translation>
    </message>
    <message>
        <source>On Press</source>
        <translation>При нажатии</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Преобразовать</translation>
    </message>
    <message>
        <source>Select action...</source>
        <translation>Выбрать действие...</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>Исчезновение</translation>
    </message>
</context>
<context>
    <name>CContentTreeView</name>
    <message>
        <source>Set items visible</source>
        <translation>Показать или скрыть объекты</translation>
    </message>
</context>
<context>
    <name>CCreateItemCommand</name>
    <message>
        <source>Add page</source>
        <translation>Добавить страницу</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Добавить: %1</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Добавить группу</translation>
    </message>
    <message>
        <source>Create group</source>
        <translation>Создать группу</translation>
    </message>
    <message>
        <source>Replace page</source>
        <translation>Заменить страницу</translation>
    </message>
    <message>
        <source>Page </source>
        <comment>Default title of a new page</comment>
        <translation>Страница </translation>
    </message>
    <message>
        <source>Group </source>
        <comment>Default title of a new group</comment>
        <translation>Группа </translation>
    </message>
</context>
<context>
    <name>CDataAnalizer</name>
    <message>
        <source>the file is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>the file is not a picture that can be read</source>
        <translation>файл не является изображением, которое можно прочитать</translation>
    </message>
    <message>
        <source>files of this kind cannot be added</source>
        <translation>файлы такого вида добавить нельзя</translation>
    </message>
    <message>
        <source>the model is larger than 64 MiB</source>
        <translation>модель больше 64 МиБ</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>файл не удаётся прочитать</translation>
    </message>
    <message>
        <source>the folder holds nothing that can be added</source>
        <translation>в папке нет ничего, что можно добавить</translation>
    </message>
    <message>
        <source>the file is no binary glTF 2 model</source>
        <translation>файл не является двоичной моделью glTF 2</translation>
    </message>
    <message>
        <source>the file is not a 3D model of the kind its name says</source>
        <translation>файл не является 3D-моделью того вида, который указан в его имени</translation>
    </message>
    <message>
        <source>the file is no glTF model</source>
        <translation>файл не является моделью glTF</translation>
    </message>
    <message>
        <source>a file the model needs is not beside it</source>
        <translation>рядом с моделью нет нужного ей файла</translation>
    </message>
</context>
<context>
    <name>CDataFetcher</name>
    <message>
        <source>The transfer took longer than %1 seconds and was stopped.</source>
        <translation>Передача длилась дольше %1 с и была остановлена.</translation>
    </message>
    <message>
        <source>No address was given.</source>
        <translation>Адрес не указан.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a complete address.</source>
        <translation>«%1» — неполный адрес.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not name a file.</source>
        <translation>«%1» не указывает на файл.</translation>
    </message>
    <message>
        <source>Only http, https and file addresses can be read: &quot;%1&quot;.</source>
        <translation>Читать можно только адреса http, https и file: «%1».</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; names no server.</source>
        <translation>В адресе «%1» не указан сервер.</translation>
    </message>
    <message>
        <source>The transfer was replaced by a newer one.</source>
        <translation>Передача заменена более новой.</translation>
    </message>
    <message>
        <source>The server redirected to &quot;%1&quot;, which is not followed.</source>
        <translation>Сервер перенаправил на «%1»; перенаправления не выполняются.</translation>
    </message>
    <message>
        <source>The data are larger than the limit of %1 bytes.</source>
        <translation>Объём данных превышает предел в %1 байт.</translation>
    </message>
    <message>
        <source>The transfer was cancelled.</source>
        <translation>Передача отменена.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a readable file.</source>
        <translation>«%1» — не файл или недоступен для чтения.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Не удалось прочитать «%1»: %2</translation>
    </message>
    <message>
        <source>The server answered with status %1 (%2).</source>
        <translation>Сервер ответил с кодом %1 (%2).</translation>
    </message>
    <message>
        <source>No data arrived for %1 seconds; the transfer was stopped.</source>
        <translation>Данные не поступали %1 с; передача остановлена.</translation>
    </message>
</context>
<context>
    <name>CDataProcessor</name>
    <message>
        <source>Process new data (1/4)</source>
        <translation>Обработка новых данных (1/4)</translation>
    </message>
    <message>
        <source>Process new data (2/4)</source>
        <translation>Обработка новых данных (2/4)</translation>
    </message>
    <message>
        <source>Process new data (3/4)</source>
        <translation>Обработка новых данных (3/4)</translation>
    </message>
    <message>
        <source>Process new data (4/4)</source>
        <translation>Обработка новых данных (4/4)</translation>
    </message>
    <message>
        <source>Analysing new data...</source>
        <translation>Анализ новых данных...</translation>
    </message>
    <message>
        <source>Analysing %1...</source>
        <translation>Анализ %1...</translation>
    </message>
    <message>
        <source>Looking for files that belong together...</source>
        <translation>Поиск файлов, которые составляют группу...</translation>
    </message>
    <message>
        <source>Looking for empty pages...</source>
        <translation>Поиск пустых страниц...</translation>
    </message>
    <message>
        <source>Error: the files could not be identified.</source>
        <translation>Ошибка: не удалось определить файлы.</translation>
    </message>
    <message>
        <source>Identifying %1</source>
        <translation>Определение %1</translation>
    </message>
    <message>
        <source>Error: the files could not be copied into the project.</source>
        <translation>Ошибка: не удалось скопировать файлы в проект.</translation>
    </message>
    <message>
        <source>Caching %1</source>
        <translation>Кэширование %1</translation>
    </message>
    <message>
        <source>Caching %1 (%2 of %3)</source>
        <translation>Кэширование %1 (%2 из %3)</translation>
    </message>
    <message>
        <source>Caching files (0 of %1)</source>
        <translation>Кэширование файлов (0 из %1)</translation>
    </message>
    <message>
        <source>Error: the files could not be converted.</source>
        <translation>Ошибка: не удалось преобразовать файлы.</translation>
    </message>
    <message>
        <source>Checking whether %1 needs converting</source>
        <translation>Проверка, нужно ли преобразовать %1</translation>
    </message>
    <message>
        <source>Converting %1</source>
        <translation>Преобразование %1</translation>
    </message>
</context>
<context>
    <name>CDataTableWriter</name>
    <message>
        <source>The table has %1 fields; a database table holds at most %2.</source>
        <translation>В таблице %1 полей; таблица базы данных вмещает не более %2.</translation>
    </message>
    <message>
        <source>The database is not open.</source>
        <translation>База данных не открыта.</translation>
    </message>
    <message>
        <source>No file name was given for the database.</source>
        <translation>Не указано имя файла базы данных.</translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;.</source>
        <translation>Не удалось заменить «%1».</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;.</source>
        <translation>Не удалось записать «%1».</translation>
    </message>
    <message>
        <source>The database is not an SQLite database.</source>
        <translation>Эта база данных — не база SQLite.</translation>
    </message>
</context>
<context>
    <name>CDataType</name>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Video files</source>
        <translation>Видеофайлы</translation>
    </message>
    <message>
        <source>Audio files</source>
        <translation>Аудиофайлы</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>Документы PDF</translation>
    </message>
    <message>
        <source>Text files</source>
        <translation>Текстовые файлы</translation>
    </message>
    <message>
        <source>QML add-ons</source>
        <translation>Дополнения QML</translation>
    </message>
    <message>
        <source>3D models</source>
        <translation>3D-модели</translation>
    </message>
    <message>
        <source>Chart data</source>
        <translation>Данные диаграмм</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>Базы данных</translation>
    </message>
    <message>
        <source>Icon files</source>
        <translation>Файлы значков</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Images and video</source>
        <translation>Изображения и видео</translation>
    </message>
    <message>
        <source>All supported files</source>
        <translation>Все поддерживаемые файлы</translation>
    </message>
</context>
<context>
    <name>CDatabaseConverter</name>
    <message>
        <source>The source is empty.</source>
        <translation>Источник пуст.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no table; export the spreadsheet as a web page (*.htm) first.</source>
        <translation>В «%1» нет таблицы; сначала экспортируйте электронную таблицу как веб-страницу (*.htm).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a readable file.</source>
        <translation>«%1» — не файл или недоступен для чтения.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than the limit of %2 bytes.</source>
        <translation>«%1» больше предела в %2 байт.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Не удалось прочитать «%1»: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>«%1» — не папка.</translation>
    </message>
    <message>
        <source>The JSON has no element &quot;%1&quot;.</source>
        <translation>В JSON нет элемента «%1».</translation>
    </message>
    <message>
        <source>Series %1</source>
        <translation>Ряд %1</translation>
    </message>
    <message>
        <source>No folder was chosen.</source>
        <translation>Папка не выбрана.</translation>
    </message>
    <message>
        <source>There is nothing to import.</source>
        <translation>Импортировать нечего.</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; cannot be opened.</source>
        <translation>Не удалось открыть базу данных «%1».</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; has no source address.</source>
        <translation>У базы данных «%1» нет адреса источника.</translation>
    </message>
</context>
<context>
    <name>CDatabaseModelCommand</name>
    <message>
        <source>Delete database</source>
        <translation>Удалить базу данных</translation>
    </message>
    <message>
        <source>Set name database</source>
        <translation>Задать имя базы данных</translation>
    </message>
    <message>
        <source>Set database download on startup</source>
        <translation>Задать загрузку базы данных при запуске</translation>
    </message>
    <message>
        <source>Set database is local</source>
        <translation>Задать локальную базу данных</translation>
    </message>
    <message>
        <source>Create new database</source>
        <translation>Создать базу данных</translation>
    </message>
    <message>
        <source>Set database is translation</source>
        <translation>Задать базу данных как перевод</translation>
    </message>
</context>
<context>
    <name>CDatabasesModel</name>
    <message>
        <source>Folder: %1</source>
        <translation>Папка: %1</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Локальный файл</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Source path</source>
        <translation>Путь к источнику</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Recursive</source>
        <translation>Рекурсивно</translation>
    </message>
    <message>
        <source>Write back</source>
        <translation>Обратная запись</translation>
    </message>
    <message>
        <source>Key-value</source>
        <translation>Ключ-значение</translation>
    </message>
    <message>
        <source>Saved images</source>
        <translation>Сохранённые изображения</translation>
    </message>
    <message>
        <source>XML tag</source>
        <translation>Тег XML</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Строки</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Разделитель</translation>
    </message>
    <message>
        <source>JSON root</source>
        <translation>Корень JSON</translation>
    </message>
    <message>
        <source>Qualifier</source>
        <translation>Ограничитель</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Флаги</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Десятичный разделитель</translation>
    </message>
    <message>
        <source>Numeric fields</source>
        <translation>Числовые поля</translation>
    </message>
    <message>
        <source>Names on first line</source>
        <translation>Имена в первой строке</translation>
    </message>
    <message>
        <source>Sample</source>
        <comment>ends a new database&apos;s name: sample rows</comment>
        <translation>Образец</translation>
    </message>
    <message>
        <source>Empty</source>
        <comment>ends a new database&apos;s name: no rows</comment>
        <translation>пустая</translation>
    </message>
    <message>
        <source>Excel</source>
        <comment>ends a new database&apos;s name: rows from Excel</comment>
        <translation>из Excel</translation>
    </message>
    <message>
        <source>JSON</source>
        <comment>ends a new database&apos;s name: rows from JSON</comment>
        <translation>из JSON</translation>
    </message>
    <message>
        <source>CSV</source>
        <comment>ends a new database&apos;s name: rows from CSV</comment>
        <translation>из CSV</translation>
    </message>
    <message>
        <source>XML</source>
        <comment>ends a new database&apos;s name: rows from XML</comment>
        <translation>из XML</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>ends a new database&apos;s name: the files of a folder</comment>
        <translation>из папки</translation>
    </message>
    <message>
        <source>GoogleSheets</source>
        <comment>ends a new database&apos;s name: rows from Google Sheets</comment>
        <translation>из Google Таблиц</translation>
    </message>
    <message>
        <source>FirebaseRealtimeDatabase</source>
        <comment>ends a new database&apos;s name: rows from Firebase</comment>
        <translation>из Firebase</translation>
    </message>
</context>
<context>
    <name>CDelegatePropertyCommand</name>
    <message>
        <source>Change item property</source>
        <translation>Изменить свойство элемента</translation>
    </message>
    <message>
        <source>Change item&apos;s font property %1</source>
        <translation>Изменить свойство шрифта элемента %1</translation>
    </message>
</context>
<context>
    <name>CDeviceList</name>
    <message>
        <source>Devices</source>
        <translation>Устройства</translation>
    </message>
</context>
<context>
    <name>CDnDWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Click to select files or drag files here</source>
        <translation>Нажмите, чтобы выбрать файлы, или перетащите файлы сюда</translation>
    </message>
</context>
<context>
    <name>CDownloadActions</name>
    <message>
        <source>no downloaded file of that name</source>
        <translation>нет загруженного файла с таким именем</translation>
    </message>
    <message>
        <source>a file of that name is already downloaded</source>
        <translation>файл с таким именем уже загружен</translation>
    </message>
    <message>
        <source>no downloaded file at that index</source>
        <translation>нет загруженного файла с таким номером</translation>
    </message>
</context>
<context>
    <name>CDownloadManager</name>
    <message>
        <source>No download address was given.</source>
        <translation>Адрес загрузки не указан.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a complete download address.</source>
        <translation>«%1» — неполный адрес загрузки.</translation>
    </message>
    <message>
        <source>Only http and https addresses can be downloaded: &quot;%1&quot;.</source>
        <translation>Загружать можно только адреса http и https: «%1».</translation>
    </message>
    <message>
        <source>The download address &quot;%1&quot; names no server.</source>
        <translation>В адресе загрузки «%1» не указан сервер.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in the application data folder.</source>
        <translation>«%1» нельзя сохранить в папке данных приложения.</translation>
    </message>
    <message>
        <source>The file is larger than the limit of %1 bytes.</source>
        <translation>Файл больше предела в %1 байт.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Не удалось записать «%1»: %2</translation>
    </message>
    <message>
        <source>The server answered with status %1 (%2).</source>
        <translation>Сервер ответил с кодом %1 (%2).</translation>
    </message>
    <message>
        <source>No data arrived for %1 ms; the download was stopped.</source>
        <translation>Данные не поступали %1 мс; загрузка остановлена.</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>Не удалось сохранить «%1»: %2</translation>
    </message>
    <message>
        <source>The download was stopped.</source>
        <translation>Загрузка остановлена.</translation>
    </message>
    <message>
        <source>The download was redirected to a less safe address.</source>
        <translation>Загрузка перенаправлена на менее безопасный адрес.</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; is already downloaded.</source>
        <translation>Файл с именем «%1» уже загружен.</translation>
    </message>
</context>
<context>
    <name>CEditor</name>
    <message>
        <source>Uploading to device</source>
        <translation>Загрузка на устройство</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Проект</translation>
    </message>
    <message>
        <source>Expand panel</source>
        <translation>Развернуть панель</translation>
    </message>
    <message>
        <source>Add new code</source>
        <translation>Добавить код</translation>
    </message>
    <message>
        <source>Run code</source>
        <translation>Выполнить код</translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation>Очистить журнал</translation>
    </message>
    <message>
        <source>Remove the code of the selected item</source>
        <translation>Удалить код выбранного элемента</translation>
    </message>
    <message>
        <source>Add action (Alt+A)</source>
        <translation>Добавить действие (Alt+A)</translation>
    </message>
    <message>
        <source>Duplicate action (Ctrl+D)</source>
        <translation>Дублировать действие (Ctrl+D)</translation>
    </message>
    <message>
        <source>Remove action (Del)</source>
        <translation>Удалить действие (Del)</translation>
    </message>
    <message>
        <source>Run action</source>
        <translation>Выполнить действие</translation>
    </message>
    <message>
        <source>Copy generated script to clipboard</source>
        <translation>Скопировать созданный скрипт в буфер обмена</translation>
    </message>
    <message>
        <source>Disable to show actions only for selected item</source>
        <translation>Отключите, чтобы показывать действия только выбранного элемента</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Editor preferences</source>
        <translation>Настройки редактора</translation>
    </message>
    <message>
        <source>Windows video backend</source>
        <translation>Видеодвижок Windows</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>Preview Device</source>
        <translation>Устройство просмотра</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>User style</source>
        <translation>Стиль пользователя</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>Vertically by</source>
        <translation>По вертикали по</translation>
    </message>
    <message>
        <source>Horizontally by</source>
        <translation>По горизонтали по</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вставка</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Виджеты</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>Компонент</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Переменные</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Элементы управления</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Открыть...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Импорт...</translation>
    </message>
    <message>
        <source>Templates...</source>
        <translation>Шаблоны...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Export to Mobile</source>
        <translation>Экспорт для мобильных</translation>
    </message>
    <message>
        <source>Export to Windows</source>
        <translation>Экспорт для Windows</translation>
    </message>
    <message>
        <source>Export to Mac</source>
        <translation>Экспорт для Mac</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Add device...</source>
        <translation>Добавить устройство...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Open page</source>
        <translation>Открыть страницу</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Снять выделение</translation>
    </message>
    <message>
        <source>Turn forward</source>
        <translation>Листать вперёд</translation>
    </message>
    <message>
        <source>Turn back</source>
        <translation>Листать назад</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Paste into</source>
        <translation>Вставить внутрь</translation>
    </message>
    <message>
        <source>Video Format Compatibility</source>
        <translation>Совместимость видеоформатов</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Проверять обновления</translation>
    </message>
    <message>
        <source>Mobile compatible</source>
        <translation>Совместимость с мобильными</translation>
    </message>
    <message>
        <source>Single thread render</source>
        <translation>Отрисовка в одном потоке</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Сбросить настройки</translation>
    </message>
    <message>
        <source>Microsoft Media Foundation</source>
        <translation>Microsoft Media Foundation</translation>
    </message>
    <message>
        <source>Direct Show</source>
        <translation>Direct Show</translation>
    </message>
    <message>
        <source>Hardware DXVA (beta)</source>
        <translation>Аппаратный DXVA (бета)</translation>
    </message>
    <message>
        <source>Hardware D3D11 (beta)</source>
        <translation>Аппаратный D3D11 (бета)</translation>
    </message>
    <message>
        <source>Select file</source>
        <translation>Выбрать файл</translation>
    </message>
    <message>
        <source>Add page</source>
        <translation>Добавить страницу</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Добавить группу</translation>
    </message>
    <message>
        <source>Group selected items</source>
        <translation>Сгруппировать выбранные элементы</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Веб</translation>
    </message>
    <message>
        <source>Diorama</source>
        <translation>Диорама</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Анимация</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Диаграмма</translation>
    </message>
    <message>
        <source>3d model</source>
        <translation>3D-модель</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись звука</translation>
    </message>
    <message>
        <source>Http</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Покупка</translation>
    </message>
    <message>
        <source>Pdf Viewer</source>
        <translation>Просмотр PDF</translation>
    </message>
    <message>
        <source>Convert to images</source>
        <translation>Преобразовать в изображения</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Кнопка</translation>
    </message>
    <message>
        <source>Slider</source>
        <translation>Ползунок</translation>
    </message>
    <message>
        <source>Text area</source>
        <translation>Многострочное поле</translation>
    </message>
    <message>
        <source>Text field</source>
        <translation>Текстовое поле</translation>
    </message>
    <message>
        <source>Tumbler</source>
        <translation>Барабан</translation>
    </message>
    <message>
        <source>ImageButton</source>
        <translation>Кнопка-изображение</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Переключатель</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Регулятор</translation>
    </message>
    <message>
        <source>Listview</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Message box</source>
        <translation>Окно сообщения</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Число</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>Логическое значение</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Массив</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Таймер</translation>
    </message>
    <message>
        <source>Copy style</source>
        <translation>Копировать стиль</translation>
    </message>
    <message>
        <source>Paste style</source>
        <translation>Вставить стиль</translation>
    </message>
    <message>
        <source>Apply current style to page</source>
        <translation>Применить текущий стиль к странице</translation>
    </message>
    <message>
        <source>Apply current style to project</source>
        <translation>Применить текущий стиль к проекту</translation>
    </message>
    <message>
        <source>Set style as default</source>
        <translation>Сделать стиль стилем по умолчанию</translation>
    </message>
    <message>
        <source>Clear default style</source>
        <translation>Сбросить стиль по умолчанию</translation>
    </message>
    <message>
        <source>Create from Selection</source>
        <translation>Создать из выделения</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>По левому краю</translation>
    </message>
    <message>
        <source>Center horizontally</source>
        <translation>По центру горизонтально</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>По правому краю</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>По верхнему краю</translation>
    </message>
    <message>
        <source>Center vertically</source>
        <translation>По центру вертикально</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>По нижнему краю</translation>
    </message>
    <message>
        <source>Resize to width</source>
        <translation>Одинаковая ширина</translation>
    </message>
    <message>
        <source>Resize to height</source>
        <translation>Одинаковая высота</translation>
    </message>
    <message>
        <source>Fit to page width</source>
        <translation>По ширине страницы</translation>
    </message>
    <message>
        <source>Fit to page height</source>
        <translation>По высоте страницы</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Случайно</translation>
    </message>
    <message>
        <source>Random resize</source>
        <translation>Случайно с изменением размера</translation>
    </message>
    <message>
        <source>Symmetric</source>
        <translation>Симметрично</translation>
    </message>
    <message>
        <source>Symmetric resize</source>
        <translation>Симметрично с изменением размера</translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation>Вертикально</translation>
    </message>
    <message>
        <source>Vertically resize</source>
        <translation>Вертикально с изменением размера</translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation>Горизонтально</translation>
    </message>
    <message>
        <source>Horizontally resize</source>
        <translation>Горизонтально с изменением размера</translation>
    </message>
    <message>
        <source>Distribute horizontally</source>
        <translation>Распределить по горизонтали</translation>
    </message>
    <message>
        <source>Distribute vertically</source>
        <translation>Распределить по вертикали</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>Project tree</source>
        <translation>Дерево проекта</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Инспектор</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Actions editor</source>
        <translation>Редактор действий</translation>
    </message>
    <message>
        <source>Suspend actions</source>
        <translation>Приостановить действия</translation>
    </message>
    <message>
        <source>Code editor</source>
        <translation>Редактор кода</translation>
    </message>
    <message>
        <source>Undo stack</source>
        <translation>История отмен</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>По размеру страницы</translation>
    </message>
    <message>
        <source>Real size</source>
        <translation>Реальный размер</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Show placeholder</source>
        <translation>Показывать заполнители</translation>
    </message>
    <message>
        <source>Show bounding box</source>
        <translation>Показывать рамки</translation>
    </message>
    <message>
        <source>Show device</source>
        <translation>Показывать устройство</translation>
    </message>
    <message>
        <source>Dark mode</source>
        <translation>Тёмная тема</translation>
    </message>
    <message>
        <source>Enable snap</source>
        <translation>Привязка</translation>
    </message>
    <message>
        <source>Portrait mode</source>
        <translation>Книжная ориентация</translation>
    </message>
    <message>
        <source>Landscape mode</source>
        <translation>Альбомная ориентация</translation>
    </message>
    <message>
        <source>Default ratio</source>
        <translation>Пропорции по умолчанию</translation>
    </message>
    <message>
        <source>About Quillora</source>
        <translation>О программе Quillora</translation>
    </message>
    <message>
        <source>Quillora Help</source>
        <translation>Справка Quillora</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>Уроки</translation>
    </message>
    <message>
        <source>Service and Support</source>
        <translation>Обслуживание и поддержка</translation>
    </message>
    <message>
        <source>Content tree</source>
        <translation>Дерево содержимого</translation>
    </message>
    <message>
        <source>Presentation View</source>
        <translation>Область просмотра</translation>
    </message>
    <message>
        <source>Undo stack view</source>
        <translation>Окно истории отмен</translation>
    </message>
    <message>
        <source>Loop detected</source>
        <translation>Обнаружен цикл</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>The project could not be sent to the device.</source>
        <translation>Не удалось отправить проект на устройство.</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Send the project to this device?&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Отправить проект на это устройство?&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Android app</source>
        <translation>приложение для Android</translation>
    </message>
    <message>
        <source>iOS app</source>
        <translation>приложение для iOS</translation>
    </message>
    <message>
        <source>Running a project on a device</source>
        <translation>Запуск проекта на устройстве</translation>
    </message>
    <message>
        <source>&lt;h3&gt;How to connect device&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Как подключить устройство&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Download the companion app (%1 or %2) and run it on your phone or tablet.&lt;/p&gt;&lt;p&gt;The device must be on the same local Wi-Fi network as this computer.&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;</source>
        <translation>&lt;p&gt;Скачайте приложение-компаньон (%1 или %2) и запустите его на телефоне или планшете.&lt;/p&gt;&lt;p&gt;Устройство должно быть в той же локальной сети Wi-Fi, что и этот компьютер.&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Select icon...</source>
        <translation>Выбрать значок...</translation>
    </message>
    <message>
        <source>Export project to </source>
        <translation>Экспорт проекта в </translation>
    </message>
    <message>
        <source>The project could not be exported.</source>
        <translation>Не удалось экспортировать проект.</translation>
    </message>
    <message>
        <source>The settings file could not be written to %1.</source>
        <translation>Не удалось записать файл настроек в %1.</translation>
    </message>
    <message>
        <source>Set page blocks style</source>
        <translation>Задать стиль блоков страницы</translation>
    </message>
    <message>
        <source>Set magazine style</source>
        <translation>Задать стиль проекта</translation>
    </message>
    <message>
        <source>Selected style: </source>
        <translation>Выбранный стиль: </translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Create new...</source>
        <translation>Создать...</translation>
    </message>
    <message>
        <source>Open Magazine...</source>
        <translation>Открыть проект...</translation>
    </message>
    <message>
        <source>Unable to open project file</source>
        <translation>Не удалось открыть файл проекта</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>Сообщение об ошибке:</translation>
    </message>
    <message>
        <source>Reading errors</source>
        <translation>Ошибки чтения</translation>
    </message>
    <message>
        <source>There is some reading errors, but we still can try to open the project. 
Errors:</source>
        <translation>При чтении возникли ошибки, но проект всё же можно попробовать открыть. 
Ошибки:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>It is recommended that you update %1 to the latest version to open this project.</source>
        <translation>Чтобы открыть этот проект, рекомендуется обновить %1 до последней версии.</translation>
    </message>
    <message>
        <source>Get the latest version</source>
        <comment>Download link</comment>
        <translation>Скачать последнюю версию</translation>
    </message>
    <message>
        <source>&lt;h3&gt;This file was created with a newer version of </source>
        <translation>&lt;h3&gt;Этот файл создан более новой версией </translation>
    </message>
    <message>
        <source>&lt;h3&gt;This file was created with an older version of </source>
        <translation>&lt;h3&gt;Этот файл создан более старой версией </translation>
    </message>
    <message>
        <source>will now convert your project to a current version. The result might not look exactly like the original file. It&apos;s recommended to make a copy of the original data file.</source>
        <translation>преобразует проект к текущей версии. Результат может выглядеть не совсем как исходный файл. Рекомендуется сделать копию исходного файла.</translation>
    </message>
    <message>
        <source>Unable to make a copy of the project file</source>
        <translation>Не удалось сделать копию файла проекта</translation>
    </message>
    <message>
        <source>Save Magazine...</source>
        <translation>Сохранить проект...</translation>
    </message>
    <message>
        <source>Unable to save project file</source>
        <translation>Не удалось сохранить файл проекта</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Do you want to save the changes?&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Сохранить изменения?&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;nobr&gt;Your changes will be lost if you don&apos;t save them.&lt;/nobr&gt;</source>
        <translation>&lt;nobr&gt;Несохранённые изменения будут потеряны.&lt;/nobr&gt;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Navigation</source>
        <comment>Default title of new page</comment>
        <translation>Навигация</translation>
    </message>
    <message>
        <source>Page 1</source>
        <comment>Default title of new page</comment>
        <translation>Страница 1</translation>
    </message>
    <message>
        <source>Your last session closed unexpectedly.
Restore previous session?</source>
        <translation>Прошлый сеанс завершился неожиданно.
Восстановить предыдущий сеанс?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Untitled project</source>
        <comment>new project name</comment>
        <translation>Безымянный проект</translation>
    </message>
    <message>
        <source>Code is not allowed for this type</source>
        <translation>Для этого типа код недоступен</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Convert video for better compatibility?&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Преобразовать видео для лучшей совместимости?&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;nobr&gt;If you want your videos to have highest compatibility with target devices&lt;/nobr&gt; (Mac OS X, older iOS versions or all Android devices)</source>
        <translation>&lt;nobr&gt;Если нужна наибольшая совместимость видео с целевыми устройствами&lt;/nobr&gt; (Mac OS X, старые версии iOS или все устройства Android)</translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation>Запомнить мой выбор</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Group items into a single widget? &lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Объединить элементы в один виджет? &lt;/h3&gt;</translation>
    </message>
    <message>
        <source>Nested pages are not supported</source>
        <translation>Вложенные страницы не поддерживаются</translation>
    </message>
    <message>
        <source>The preview player could not be started.</source>
        <translation>Не удалось запустить проигрыватель для просмотра.</translation>
    </message>
    <message>
        <source>Previewed OS: iOS</source>
        <translation>ОС просмотра: iOS</translation>
    </message>
    <message>
        <source>Previewed OS: Android</source>
        <translation>ОС просмотра: Android</translation>
    </message>
    <message>
        <source>Previewed OS: Mac OS X</source>
        <translation>ОС просмотра: Mac OS X</translation>
    </message>
    <message>
        <source>Previewed OS: Windows</source>
        <translation>ОС просмотра: Windows</translation>
    </message>
    <message>
        <source>Preview Device: Default</source>
        <translation>Устройство просмотра: по умолчанию</translation>
    </message>
    <message>
        <source>Preview Device: %1</source>
        <translation>Устройство просмотра: %1</translation>
    </message>
    <message>
        <source> (default)</source>
        <translation> (по умолчанию)</translation>
    </message>
    <message>
        <source>&lt;h3&gt;No address is configured for this page.&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Адрес этой страницы не задан.&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>Set the address (https) as &quot;services/%1&quot; in the settings or in the environment variable %2.</source>
        <translation>Задайте адрес (https) как «services/%1» в настройках или в переменной окружения %2.</translation>
    </message>
    <message>
        <source>&lt;h3&gt;No update address is configured.&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Адрес проверки обновлений не задан.&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;A newer version is available. Do you want to download update?&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Доступна новая версия. Загрузить обновление?&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Проверять обновления автоматически</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Skip version</source>
        <translation>Пропустить версию</translation>
    </message>
    <message>
        <source>What&apos;s new?</source>
        <translation>Что нового?</translation>
    </message>
    <message>
        <source>Make copy</source>
        <translation>Сделать копию</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Исправить</translation>
    </message>
    <message>
        <source>Scale preview</source>
        <translation>Масштаб просмотра</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Шаблоны</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Apply current style to project&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Применить текущий стиль к проекту&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>The project was exported.</source>
        <translation>Проект экспортирован.</translation>
    </message>
    <message>
        <source>It was written to %1</source>
        <translation>Он записан в %1</translation>
    </message>
    <message>
        <source>Show folder</source>
        <translation>Показать папку</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The project file has been changed by another program&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Файл проекта изменён другой программой&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>%1 was written after you opened or last saved it. Saving over it loses what was written there; Save As keeps both.</source>
        <translation>Файл %1 был записан после того, как вы открыли или в последний раз сохранили его. Сохранение поверх него потеряет то, что в нём записано; «Сохранить как» сохранит и то и другое.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Перезаписать</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Closing the open project</source>
        <translation>Закрытие открытого проекта</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Сохранение</translation>
    </message>
    <message>
        <source>Icon file (*.ico)</source>
        <translation>Файл значка (*.ico)</translation>
    </message>
</context>
<context>
    <name>CEditorContentModel</name>
    <message>
        <source>The </source>
        <comment>Prefix to blocks title</comment>
        <translation>Блок </translation>
    </message>
</context>
<context>
    <name>CEditorDataProcessor</name>
    <message>
        <source>Lottie animations (*.json)</source>
        <translation>Анимации Lottie (*.json)</translation>
    </message>
    <message numerus="yes">
        <source>Process new data (%n files remaining)</source>
        <translation>
            <numerusform>Обработка новых данных (остался %n файл)</numerusform>
            <numerusform>Обработка новых данных (осталось %n файла)</numerusform>
            <numerusform>Обработка новых данных (осталось %n файлов)</numerusform>
        </translation>
    </message>
    <message>
        <source>The tool &quot;%1&quot; could not be started; it comes with the Debian package &quot;%2&quot;.</source>
        <translation>Не удалось запустить программу «%1»; она входит в пакет Debian «%2».</translation>
    </message>
    <message>
        <source>Some files could not be converted</source>
        <translation>Некоторые файлы не удалось преобразовать</translation>
    </message>
    <message numerus="yes">
        <source>Added %n images</source>
        <translation>
            <numerusform>Добавлено %n изображение</numerusform>
            <numerusform>Добавлено %n изображения</numerusform>
            <numerusform>Добавлено %n изображений</numerusform>
        </translation>
    </message>
    <message>
        <source>Files addition</source>
        <translation>Добавление файлов</translation>
    </message>
    <message>
        <source>Drag&apos;n&apos;drop</source>
        <translation>Перетаскивание</translation>
    </message>
    <message>
        <source>Not added: %1.</source>
        <translation>Не добавлено: %1.</translation>
    </message>
    <message>
        <source>Some files could not be added</source>
        <translation>Некоторые файлы не удалось добавить</translation>
    </message>
    <message>
        <source>Added without the files it names that were not found: %1.</source>
        <translation>Добавлено без названных в нём файлов, которые не найдены: %1.</translation>
    </message>
    <message>
        <source>Some models came without their files</source>
        <translation>Некоторые модели добавлены без своих файлов</translation>
    </message>
    <message>
        <source>files of this kind are added in a block&apos;s settings, not by a drop</source>
        <translation>файлы такого вида добавляются в настройках блока, а не перетаскиванием</translation>
    </message>
</context>
<context>
    <name>CEditorUtils</name>
    <message>
        <source>Top Left</source>
        <comment>Alignment</comment>
        <translation>Сверху слева</translation>
    </message>
    <message>
        <source>Top Center</source>
        <comment>Alignment</comment>
        <translation>Сверху по центру</translation>
    </message>
    <message>
        <source>Top Right</source>
        <comment>Alignment</comment>
        <translation>Сверху справа</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <comment>Alignment</comment>
        <translation>Снизу слева</translation>
    </message>
    <message>
        <source>Bottom Center</source>
        <comment>Alignment</comment>
        <translation>Снизу по центру</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <comment>Alignment</comment>
        <translation>Снизу справа</translation>
    </message>
    <message>
        <source>Center Left</source>
        <comment>Alignment</comment>
        <translation>По центру слева</translation>
    </message>
    <message>
        <source>Center Center</source>
        <comment>Alignment</comment>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Center Right</source>
        <comment>Alignment</comment>
        <translation>По центру справа</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>Alignment</comment>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>Alignment</comment>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Horizontal center</source>
        <comment>Alignment</comment>
        <translation>По центру по горизонтали</translation>
    </message>
    <message>
        <source>Top</source>
        <comment>Alignment</comment>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Bottom</source>
        <comment>Alignment</comment>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Vertical center</source>
        <comment>Alignment</comment>
        <translation>По центру по вертикали</translation>
    </message>
    <message>
        <source>Auto</source>
        <comment>Alignment</comment>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Center</source>
        <comment>Alignment</comment>
        <translation>Центр</translation>
    </message>
    <message>
        <source>Justify</source>
        <comment>Alignment</comment>
        <translation>По ширине</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Blend mode</comment>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Addition</source>
        <comment>Blend mode</comment>
        <translation>Сложение</translation>
    </message>
    <message>
        <source>Average</source>
        <comment>Blend mode</comment>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Color</source>
        <comment>Blend mode</comment>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Darken</source>
        <comment>Blend mode</comment>
        <translation>Затемнение</translation>
    </message>
    <message>
        <source>Difference</source>
        <comment>Blend mode</comment>
        <translation>Разница</translation>
    </message>
    <message>
        <source>Lighten</source>
        <comment>Blend mode</comment>
        <translation>Осветление</translation>
    </message>
    <message>
        <source>Multiply</source>
        <comment>Blend mode</comment>
        <translation>Умножение</translation>
    </message>
    <message>
        <source>Saturation</source>
        <comment>Blend mode</comment>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>Screen</source>
        <comment>Blend mode</comment>
        <translation>Экран</translation>
    </message>
    <message>
        <source>Substract</source>
        <comment>Blend mode</comment>
        <translation>Вычитание</translation>
    </message>
    <message>
        <source>Arrows</source>
        <comment>VideoMaskType</comment>
        <translation>Стрелки</translation>
    </message>
    <message>
        <source>Burn</source>
        <comment>VideoMaskType</comment>
        <translation>Прожиг</translation>
    </message>
    <message>
        <source>Cards</source>
        <comment>VideoMaskType</comment>
        <translation>Карты</translation>
    </message>
    <message>
        <source>Circles</source>
        <comment>VideoMaskType</comment>
        <translation>Круги</translation>
    </message>
    <message>
        <source>Drip</source>
        <comment>VideoMaskType</comment>
        <translation>Капли</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <comment>VideoMaskType</comment>
        <translation>Динамика</translation>
    </message>
    <message>
        <source>Shatter</source>
        <comment>VideoMaskType</comment>
        <translation>Осколки</translation>
    </message>
    <message>
        <source>Spiral</source>
        <comment>VideoMaskType</comment>
        <translation>Спираль</translation>
    </message>
    <message>
        <source>Stripes</source>
        <comment>VideoMaskType</comment>
        <translation>Полосы</translation>
    </message>
    <message>
        <source>No wrap</source>
        <comment>WrapMode</comment>
        <translation>Без переноса</translation>
    </message>
    <message>
        <source>Word wrap</source>
        <comment>WrapMode</comment>
        <translation>Перенос по словам</translation>
    </message>
    <message>
        <source>Wrap anywhere</source>
        <comment>WrapMode</comment>
        <translation>Перенос в любом месте</translation>
    </message>
    <message>
        <source>Thin</source>
        <comment>FontWeight</comment>
        <translation>Тонкий</translation>
    </message>
    <message>
        <source>ExtraLight</source>
        <comment>FontWeight</comment>
        <translation>Сверхсветлый</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>FontWeight</comment>
        <translation>Светлый</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>FontWeight</comment>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>FontWeight</comment>
        <translation>Средний</translation>
    </message>
    <message>
        <source>DemiBold</source>
        <comment>FontWeight</comment>
        <translation>Полужирный</translation>
    </message>
    <message>
        <source>Bold</source>
        <comment>FontWeight</comment>
        <translation>Жирный</translation>
    </message>
    <message>
        <source>ExtraBold</source>
        <comment>FontWeight</comment>
        <translation>Сверхжирный</translation>
    </message>
    <message>
        <source>Black</source>
        <comment>FontWeight</comment>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>SystemFont</comment>
        <translation>Свой</translation>
    </message>
    <message>
        <source>Large Title</source>
        <comment>SystemFont</comment>
        <translation>Крупный заголовок</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>SystemFont</comment>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <comment>SystemFont</comment>
        <translation>Абзац</translation>
    </message>
    <message>
        <source>Paragraph Serif</source>
        <comment>SystemFont</comment>
        <translation>Абзац с засечками</translation>
    </message>
    <message>
        <source>Link</source>
        <comment>SystemFont</comment>
        <translation>Ссылка</translation>
    </message>
    <message>
        <source>Secondary</source>
        <comment>SystemFont</comment>
        <translation>Второстепенный</translation>
    </message>
    <message>
        <source>Caption</source>
        <comment>SystemFont</comment>
        <translation>Подпись</translation>
    </message>
    <message>
        <source>Action Bar</source>
        <comment>SystemFont</comment>
        <translation>Панель действий</translation>
    </message>
    <message>
        <source>MixedCase</source>
        <comment>Capitalization</comment>
        <translation>Как есть</translation>
    </message>
    <message>
        <source>AllUppercase</source>
        <comment>Capitalization</comment>
        <translation>Все прописные</translation>
    </message>
    <message>
        <source>AllLowercase</source>
        <comment>Capitalization</comment>
        <translation>Все строчные</translation>
    </message>
    <message>
        <source>SmallCaps</source>
        <comment>Capitalization</comment>
        <translation>Капитель</translation>
    </message>
    <message>
        <source>Capitalize</source>
        <comment>Capitalization</comment>
        <translation>С прописной</translation>
    </message>
    <message>
        <source>Maximize</source>
        <comment>Controls3d</comment>
        <translation>Развёртывание</translation>
    </message>
    <message>
        <source>Always</source>
        <comment>Controls3d</comment>
        <translation>Всегда</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>Controls3d</comment>
        <translation>Никогда</translation>
    </message>
    <message>
        <source>Path</source>
        <comment>Table layout</comment>
        <translation>Путь</translation>
    </message>
    <message>
        <source>List</source>
        <comment>Table layout</comment>
        <translation>Список</translation>
    </message>
    <message>
        <source>Table</source>
        <comment>Table layout</comment>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Chat</source>
        <comment>Table layout</comment>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Photo Grid</source>
        <comment>Table layout</comment>
        <translation>Сетка фото</translation>
    </message>
    <message>
        <source>Text Grid</source>
        <comment>Table layout</comment>
        <translation>Сетка текста</translation>
    </message>
    <message>
        <source>Photo with Text Grid</source>
        <comment>Table layout</comment>
        <translation>Сетка фото с текстом</translation>
    </message>
    <message>
        <source>Column</source>
        <comment>Table layout</comment>
        <translation>Колонка</translation>
    </message>
    <message>
        <source>Row</source>
        <comment>Table layout</comment>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Flow</source>
        <comment>Table layout</comment>
        <translation>Поток</translation>
    </message>
    <message>
        <source>Button</source>
        <comment>Controls</comment>
        <translation>Кнопка</translation>
    </message>
    <message>
        <source>Slider</source>
        <comment>Controls</comment>
        <translation>Ползунок</translation>
    </message>
    <message>
        <source>Text area</source>
        <comment>Controls</comment>
        <translation>Многострочное поле</translation>
    </message>
    <message>
        <source>Text field</source>
        <comment>Controls</comment>
        <translation>Текстовое поле</translation>
    </message>
    <message>
        <source>Tumbler</source>
        <comment>Controls</comment>
        <translation>Барабан</translation>
    </message>
    <message>
        <source>Image button</source>
        <comment>Controls</comment>
        <translation>Кнопка-картинка</translation>
    </message>
    <message>
        <source>Switch</source>
        <comment>Controls</comment>
        <translation>Переключатель</translation>
    </message>
    <message>
        <source>Dial</source>
        <comment>Controls</comment>
        <translation>Регулятор</translation>
    </message>
    <message>
        <source>Listview</source>
        <comment>Controls</comment>
        <translation>Список</translation>
    </message>
    <message>
        <source>Message box</source>
        <comment>Controls</comment>
        <translation>Окно сообщения</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>AudioRecord</comment>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Flac</source>
        <comment>AudioRecord</comment>
        <translation>Flac</translation>
    </message>
    <message>
        <source>Wav</source>
        <comment>AudioRecord</comment>
        <translation>Wav</translation>
    </message>
    <message>
        <source>Mp3</source>
        <comment>AudioRecord</comment>
        <translation>Mp3</translation>
    </message>
    <message>
        <source>Ignore</source>
        <comment>WebPopupBehavior</comment>
        <translation>Игнорировать</translation>
    </message>
    <message>
        <source>Open in the same window</source>
        <comment>WebPopupBehavior</comment>
        <translation>Открыть в том же окне</translation>
    </message>
    <message>
        <source>Line chart</source>
        <comment>Charts</comment>
        <translation>Линейная</translation>
    </message>
    <message>
        <source>Spline chart</source>
        <comment>Charts</comment>
        <translation>Сглаженная</translation>
    </message>
    <message>
        <source>Scatter chart</source>
        <comment>Charts</comment>
        <translation>Точечная</translation>
    </message>
    <message>
        <source>Pie chart</source>
        <comment>Charts</comment>
        <translation>Круговая</translation>
    </message>
    <message>
        <source>Horizontal bar</source>
        <comment>Charts</comment>
        <translation>Горизонтальные столбцы</translation>
    </message>
    <message>
        <source>Vertical bar</source>
        <comment>Charts</comment>
        <translation>Вертикальные столбцы</translation>
    </message>
    <message>
        <source>Percent bar</source>
        <comment>Charts</comment>
        <translation>Процентные столбцы</translation>
    </message>
    <message>
        <source>Vertical percent bar</source>
        <comment>Charts</comment>
        <translation>Вертикальные процентные столбцы</translation>
    </message>
    <message>
        <source>Stacked bar</source>
        <comment>Charts</comment>
        <translation>Столбцы с накоплением</translation>
    </message>
    <message>
        <source>Vertical stacked bar</source>
        <comment>Charts</comment>
        <translation>Вертикальные столбцы с накоплением</translation>
    </message>
    <message>
        <source>Text</source>
        <comment>Controls</comment>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Numbers</source>
        <comment>Controls</comment>
        <translation>Числа</translation>
    </message>
    <message>
        <source>Email</source>
        <comment>Controls</comment>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Password</source>
        <comment>Controls</comment>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>URL</source>
        <comment>Controls</comment>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Phone</source>
        <comment>Controls</comment>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>Controls</comment>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>Controls</comment>
        <translation>Время</translation>
    </message>
    <message>
        <source>CurrentDate</source>
        <comment>VarDate</comment>
        <translation>Текущая дата</translation>
    </message>
    <message>
        <source>EmptyDate</source>
        <comment>VarDate</comment>
        <translation>Пустая дата</translation>
    </message>
    <message>
        <source>FixedDate</source>
        <comment>VarDate</comment>
        <translation>Заданная дата</translation>
    </message>
    <message>
        <source>Auto</source>
        <comment>HttpRequest</comment>
        <translation>Авто</translation>
    </message>
    <message>
        <source>html</source>
        <comment>HttpRequest</comment>
        <translation>html</translation>
    </message>
    <message>
        <source>json</source>
        <comment>HttpRequest</comment>
        <translation>json</translation>
    </message>
    <message>
        <source>xml</source>
        <comment>HttpRequest</comment>
        <translation>xml</translation>
    </message>
    <message>
        <source>form</source>
        <comment>HttpRequest</comment>
        <translation>форма</translation>
    </message>
    <message>
        <source>form-data</source>
        <comment>HttpRequest</comment>
        <translation>form-data</translation>
    </message>
    <message>
        <source>AlwaysNetwork</source>
        <comment>HttpRequest</comment>
        <translation>Всегда сеть</translation>
    </message>
    <message>
        <source>PreferNetwork</source>
        <comment>HttpRequest</comment>
        <translation>Сначала сеть</translation>
    </message>
    <message>
        <source>PreferCache</source>
        <comment>HttpRequest</comment>
        <translation>Сначала кэш</translation>
    </message>
    <message>
        <source>AlwaysCache</source>
        <comment>HttpRequest</comment>
        <translation>Всегда кэш</translation>
    </message>
    <message>
        <source>Solid</source>
        <comment>GradientType</comment>
        <translation>Сплошной</translation>
    </message>
    <message>
        <source>Linear</source>
        <comment>GradientType</comment>
        <translation>Линейная</translation>
    </message>
    <message>
        <source>Radial</source>
        <comment>GradientType</comment>
        <translation>Радиальный</translation>
    </message>
    <message>
        <source>None</source>
        <comment>MessageDateAlign</comment>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Inner</source>
        <comment>MessageDateAlign</comment>
        <translation>Внутри</translation>
    </message>
    <message>
        <source>Bottom</source>
        <comment>MessageDateAlign</comment>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>None</source>
        <comment>MessageName</comment>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Top</source>
        <comment>MessageName</comment>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Bottom</source>
        <comment>MessageName</comment>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>None</source>
        <comment>MessageBubble</comment>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Curved top</source>
        <comment>MessageBubble</comment>
        <translation>Скругленный сверху</translation>
    </message>
    <message>
        <source>Curved bottom</source>
        <comment>MessageBubble</comment>
        <translation>Скругленный снизу</translation>
    </message>
    <message>
        <source>Straight top</source>
        <comment>MessageBubble</comment>
        <translation>Прямой сверху</translation>
    </message>
    <message>
        <source>Straight bottom</source>
        <comment>MessageBubble</comment>
        <translation>Прямой снизу</translation>
    </message>
    <message>
        <source>Square top</source>
        <comment>MessageBubble</comment>
        <translation>Квадратный сверху</translation>
    </message>
    <message>
        <source>Square bottom</source>
        <comment>MessageBubble</comment>
        <translation>Квадратный снизу</translation>
    </message>
    <message>
        <source>None</source>
        <comment>TableItemPressed</comment>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Grow</source>
        <comment>TableItemPressed</comment>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Shrink</source>
        <comment>TableItemPressed</comment>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Consumable</source>
        <comment>PurchaseType</comment>
        <translation>Расходуемый</translation>
    </message>
    <message>
        <source>Unlockable</source>
        <comment>PurchaseType</comment>
        <translation>Разблокируемый</translation>
    </message>
    <message>
        <source>None</source>
        <comment>ElideMode</comment>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>ElideMode</comment>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>ElideMode</comment>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Middle</source>
        <comment>ElideMode</comment>
        <translation>Посередине</translation>
    </message>
    <message>
        <source>FixedSize</source>
        <comment>FontSizeMode</comment>
        <translation>Фиксированный</translation>
    </message>
    <message>
        <source>HorizontalFit</source>
        <comment>FontSizeMode</comment>
        <translation>По ширине</translation>
    </message>
    <message>
        <source>VerticalFit</source>
        <comment>FontSizeMode</comment>
        <translation>По высоте</translation>
    </message>
    <message>
        <source>Fit</source>
        <comment>FontSizeMode</comment>
        <translation>Вписать</translation>
    </message>
    <message>
        <source>Stretch</source>
        <comment>Fill mode</comment>
        <translation>Растянуть</translation>
    </message>
    <message>
        <source>Fit</source>
        <comment>Fill mode</comment>
        <translation>Вписать</translation>
    </message>
    <message>
        <source>Crop</source>
        <comment>Fill mode</comment>
        <translation>Обрезать</translation>
    </message>
    <message>
        <source>Tile</source>
        <comment>Fill mode</comment>
        <translation>Мозаика</translation>
    </message>
    <message>
        <source>TileV</source>
        <comment>Fill mode</comment>
        <translation>Мозаика по вертикали</translation>
    </message>
    <message>
        <source>TileH</source>
        <comment>Fill mode</comment>
        <translation>Мозаика по горизонтали</translation>
    </message>
    <message>
        <source>Pad</source>
        <comment>Fill mode</comment>
        <translation>Без масштабирования</translation>
    </message>
</context>
<context>
    <name>CFormAbout</name>
    <message>
        <source>About Quillora</source>
        <translation>О программе Quillora</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
</context>
<context>
    <name>CFormExport</name>
    <message>
        <source>Exporting project</source>
        <translation>Экспорт проекта</translation>
    </message>
    <message>
        <source>Exporting project... This may take a few minutes.</source>
        <translation>Экспорт проекта... Это может занять несколько минут.</translation>
    </message>
    <message>
        <source>The program was not found.</source>
        <translation>Программа не найдена.</translation>
    </message>
    <message>
        <source>Exit code %1.</source>
        <translation>Код завершения %1.</translation>
    </message>
    <message>
        <source>Unpacking the player runtime failed.</source>
        <translation>Не удалось распаковать среду проигрывателя.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 отсутствует.</translation>
    </message>
    <message>
        <source>No pass phrase for the player runtime is configured.</source>
        <translation>Не задана парольная фраза для среды проигрывателя.</translation>
    </message>
    <message>
        <source>The work folder could not be made.</source>
        <translation>Не удалось создать рабочую папку.</translation>
    </message>
    <message>
        <source>The saved project could not be moved into the package.</source>
        <translation>Не удалось перенести сохранённый проект в пакет.</translation>
    </message>
    <message>
        <source>The settings file could not be copied into the package.</source>
        <translation>Не удалось скопировать файл настроек в пакет.</translation>
    </message>
    <message>
        <source>The package could not be written.</source>
        <translation>Не удалось записать пакет.</translation>
    </message>
    <message>
        <source>Adding the project to the archive failed.</source>
        <translation>Не удалось добавить проект в архив.</translation>
    </message>
    <message>
        <source>The archive could not be written.</source>
        <translation>Не удалось записать архив.</translation>
    </message>
    <message>
        <source>Building the application failed.</source>
        <translation>Не удалось собрать приложение.</translation>
    </message>
</context>
<context>
    <name>CFormImportDatabase</name>
    <message>
        <source>Import database</source>
        <translation>Импорт базы данных</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Документация</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Пустая</translation>
    </message>
    <message>
        <source>Excel (exported to html)</source>
        <translation>Excel (экспорт в html)</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>XML</source>
        <translation>XML</translation>
    </message>
    <message>
        <source>Folder (list files)</source>
        <translation>Папка (список файлов)</translation>
    </message>
    <message>
        <source>Google Sheets</source>
        <translation>Google Таблицы</translation>
    </message>
    <message>
        <source>Firebase Realtime Database</source>
        <translation>Firebase Realtime Database</translation>
    </message>
    <message>
        <source>Select HTML file exported from Excel</source>
        <translation>Выберите HTML-файл, экспортированный из Excel</translation>
    </message>
    <message>
        <source>Click to select a local file</source>
        <translation>Нажмите, чтобы выбрать локальный файл</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Fields names:</source>
        <translation>Имена полей:</translation>
    </message>
    <message>
        <source>field1
field2
field3</source>
        <translation>field1
field2
field3</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Строки</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Gets the files in a directory and its sub directories.</source>
        <translation>Берёт файлы папки и её подпапок.</translation>
    </message>
    <message>
        <source>Recursive</source>
        <translation>Рекурсивно</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Локальный файл</translation>
    </message>
    <message>
        <source>Remote URL</source>
        <translation>Удалённый адрес</translation>
    </message>
    <message>
        <source>Raw source</source>
        <translation>Исходный текст</translation>
    </message>
    <message>
        <source>Url</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Enter the source url</source>
        <translation>Введите адрес источника</translation>
    </message>
    <message>
        <source>Click to download file</source>
        <translation>Нажмите, чтобы загрузить файл</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Тег</translation>
    </message>
    <message>
        <source>Select XML element tag name</source>
        <translation>Выберите тег элемента XML</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Table preview of the input parameters</source>
        <translation>Табличный просмотр входных данных</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Разделитель</translation>
    </message>
    <message>
        <source>Select field separator for an CSV file</source>
        <translation>Выберите разделитель полей файла CSV</translation>
    </message>
    <message>
        <source>Text qualifier</source>
        <translation>Ограничитель текста</translation>
    </message>
    <message>
        <source>In the first line of the file, includes a header with a list of the column names in the file.</source>
        <translation>Первая строка файла содержит заголовок со списком имён столбцов.</translation>
    </message>
    <message>
        <source>Fields on first line</source>
        <translation>Поля в первой строке</translation>
    </message>
    <message>
        <source>Add or remove columns</source>
        <translation>Добавить или удалить столбцы</translation>
    </message>
    <message>
        <source>Edit fields</source>
        <translation>Изменить поля</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Десятичный разделитель</translation>
    </message>
    <message>
        <source>Do not convert</source>
        <translation>Не преобразовывать</translation>
    </message>
    <message>
        <source>to number</source>
        <translation>в число</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Точка</translation>
    </message>
    <message>
        <source>1 234 567.89 or 1,234,567.89</source>
        <translation>1 234 567.89 или 1,234,567.89</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Запятая</translation>
    </message>
    <message>
        <source>1 234 567,89 or 1.234.567,89</source>
        <translation>1 234 567,89 или 1.234.567,89</translation>
    </message>
    <message>
        <source>Group of key identifiers and a set of associated values.</source>
        <translation>Группа ключей и связанных с ними значений.</translation>
    </message>
    <message>
        <source>Key-value pair</source>
        <translation>Пары ключ-значение</translation>
    </message>
    <message>
        <source>Root element</source>
        <translation>Корневой элемент</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Raw preview</source>
        <translation>Исходный текст</translation>
    </message>
    <message>
        <source>Preview file content</source>
        <translation>Просмотр содержимого файла</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Click to continue import</source>
        <translation>Нажмите, чтобы продолжить импорт</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Select a table block first.</source>
        <translation>Сначала выберите блок таблицы.</translation>
    </message>
    <message>
        <source>Some images could not be cached.</source>
        <translation>Некоторые изображения не удалось сохранить в кэш.</translation>
    </message>
    <message>
        <source>The database could not be written.</source>
        <translation>Не удалось записать базу данных.</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Firebase database is detected&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Обнаружена база данных Firebase&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;nobr&gt;Update Firebase database automatically with local changes?&lt;/nobr&gt;</source>
        <translation>&lt;nobr&gt;Обновлять базу данных Firebase локальными изменениями автоматически?&lt;/nobr&gt;</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <comment>Delimiter name</comment>
        <translation>Точка с запятой</translation>
    </message>
    <message>
        <source>Comma</source>
        <comment>Delimiter name</comment>
        <translation>Запятая</translation>
    </message>
    <message>
        <source>Tab</source>
        <comment>Delimiter name</comment>
        <translation>Табуляция</translation>
    </message>
    <message>
        <source>Space</source>
        <comment>Delimiter name</comment>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>Delimiter name</comment>
        <translation>Другой</translation>
    </message>
    <message>
        <source>Edit fields: </source>
        <translation>Изменить поля: </translation>
    </message>
    <message>
        <source>Edit Fields list</source>
        <translation>Список полей</translation>
    </message>
    <message>
        <source>Download error</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <source>Please enter the url.</source>
        <translation>Введите адрес.</translation>
    </message>
    <message>
        <source>This url is wrong.</source>
        <translation>Неверный адрес.</translation>
    </message>
    <message>
        <source>This file does not look like text: it holds characters that no text file holds.</source>
        <translation>Этот файл не похож на текст: в нём есть символы, которых не бывает в текстовых файлах.</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) past the columns of the header will be left out.</source>
        <translation>
            <numerusform>%n значение за пределами столбцов заголовка будет пропущено.</numerusform>
            <numerusform>%n значения за пределами столбцов заголовка будут пропущены.</numerusform>
            <numerusform>%n значений за пределами столбцов заголовка будут пропущены.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing value(s) will be left empty.</source>
        <translation>
            <numerusform>%n недостающее значение останется пустым.</numerusform>
            <numerusform>%n недостающих значения останутся пустыми.</numerusform>
            <numerusform>%n недостающих значений останутся пустыми.</numerusform>
        </translation>
    </message>
    <message>
        <source>Read this way the source has %1 fields, and a table holds at most %2. Choose another delimiter or another file.</source>
        <translation>При таком чтении в источнике %1 полей, а таблица вмещает не более %2. Выберите другой разделитель или другой файл.</translation>
    </message>
    <message>
        <source>Select data source:</source>
        <translation>Выберите источник данных:</translation>
    </message>
    <message>
        <source>number</source>
        <comment>a column&apos;s check box in the import preview</comment>
        <translation>число</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
</context>
<context>
    <name>CFormSqlSettings</name>
    <message>
        <source>SQL Designer</source>
        <translation>Конструктор SQL</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Документация</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Запрос</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>База данных</translation>
    </message>
    <message>
        <source>Select an existing database.</source>
        <translation>Выберите существующую базу данных.</translation>
    </message>
    <message>
        <source>Result pane</source>
        <translation>Панель результата</translation>
    </message>
    <message>
        <source>Hold Ctrl to select multiple fields</source>
        <translation>Удерживайте Ctrl, чтобы выбрать несколько полей</translation>
    </message>
    <message>
        <source>Current query</source>
        <translation>Текущий запрос</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Click to cancel all changes to the query.</source>
        <translation>Нажмите, чтобы отменить все изменения запроса.</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Условие</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>Field name in the condition.</source>
        <translation>Имя поля в условии.</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <source>Statement condition</source>
        <translation>Условие выражения</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Condition value</source>
        <translation>Значение условия</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Порядок</translation>
    </message>
    <message>
        <source>Field to sort by</source>
        <translation>Поле сортировки</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Ascending or descending sorting order</source>
        <translation>Сортировка по возрастанию или по убыванию</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Предел</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>First row number</source>
        <translation>Номер первой строки</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Number of output rows</source>
        <translation>Число выводимых строк</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Data table. To change value, double-click the field, enter new value and click Enter. If ‘Download at start’ is enabled, any changes will be overwritten next time the table is updated.</source>
        <translation>Таблица данных. Чтобы изменить значение, дважды щёлкните поле, введите новое значение и нажмите Enter. Если включено «Загружать при запуске», изменения будут перезаписаны при следующем обновлении таблицы.</translation>
    </message>
    <message>
        <source>Add empty row</source>
        <translation>Добавить пустую строку</translation>
    </message>
    <message>
        <source>Click to add a new row at the end of the table</source>
        <translation>Нажмите, чтобы добавить строку в конец таблицы</translation>
    </message>
    <message>
        <source>Add row with data</source>
        <translation>Добавить строку с данными</translation>
    </message>
    <message>
        <source>Delete row</source>
        <translation>Удалить строку</translation>
    </message>
    <message>
        <source>Click to delete selected row</source>
        <translation>Нажмите, чтобы удалить выбранную строку</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Поля</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Select the database...</source>
        <translation>Выберите базу данных...</translation>
    </message>
    <message>
        <source>Change query</source>
        <translation>Изменить запрос</translation>
    </message>
    <message>
        <source>Required fields for Chat: &lt;span style=&apos;background-color:red&apos;&gt;[1] Message, [2] Date, [3] User name, [4] User id, [5] User photo, [6] Media url, [7] Media thumb url&lt;/span&gt;</source>
        <translation>Обязательные поля для чата: &lt;span style=&apos;background-color:red&apos;&gt;[1] Сообщение, [2] Дата, [3] Имя пользователя, [4] Идентификатор пользователя, [5] Фото пользователя, [6] Адрес медиафайла, [7] Адрес миниатюры медиафайла&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Required fields for Photo Grid: &lt;span style=&apos;background-color:red&apos;&gt;[1] Photo url&lt;/span&gt;</source>
        <translation>Обязательные поля для сетки фото: &lt;span style=&apos;background-color:red&apos;&gt;[1] Адрес фото&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Required fields for Text Grid: &lt;span style=&apos;background-color:red&apos;&gt;[1] Text&lt;/span&gt;</source>
        <translation>Обязательные поля для сетки текста: &lt;span style=&apos;background-color:red&apos;&gt;[1] Текст&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Required fields for Photo with Text Grid: &lt;span style=&apos;background-color:red&apos;&gt;[1] Photo url, [2] Text&lt;/span&gt;</source>
        <translation>Обязательные поля для сетки фото с текстом: &lt;span style=&apos;background-color:red&apos;&gt;[1] Адрес фото, [2] Текст&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Required fields for Row/Column: &lt;span style=&apos;background-color:red&apos;&gt;[1] Text&lt;/span&gt;</source>
        <translation>Обязательные поля для строки/столбца: &lt;span style=&apos;background-color:red&apos;&gt;[1] Текст&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>No data source</source>
        <translation>Нет источника данных</translation>
    </message>
    <message>
        <source>Sql</source>
        <translation>SQL</translation>
    </message>
    <message>
        <source>Parse</source>
        <translation>Разбор</translation>
    </message>
    <message>
        <source>Copy field name</source>
        <translation>Копировать имя поля</translation>
    </message>
    <message>
        <source>Edit in the SQL designer</source>
        <translation>Правка в конструкторе SQL</translation>
    </message>
    <message>
        <source>Change database</source>
        <translation>Смена базы данных</translation>
    </message>
    <message>
        <source>Change selected cells</source>
        <translation>Изменение выбранных ячеек</translation>
    </message>
    <message>
        <source>Raw data</source>
        <translation>Данные строкой</translation>
    </message>
    <message numerus="yes">
        <source>%n fields</source>
        <translation>
            <numerusform>%n поле</numerusform>
            <numerusform>%n поля</numerusform>
            <numerusform>%n полей</numerusform>
        </translation>
    </message>
    <message>
        <source>Update columns</source>
        <translation>Обновление столбцов</translation>
    </message>
    <message>
        <source>The table is made again with these columns and without its rows. Undo or Cancel puts the old table back. Continue?</source>
        <translation>Таблица будет создана заново с этими столбцами и без строк. Отмена действия или кнопка «Отмена» вернёт прежнюю таблицу. Продолжить?</translation>
    </message>
    <message>
        <source>Field to edit the SQL query. It runs when you pause or press Enter; Shift+Enter starts a new line.</source>
        <translation>Поле для изменения SQL-запроса. Запрос выполняется, когда вы делаете паузу или нажимаете Enter; Shift+Enter начинает новую строку.</translation>
    </message>
    <message>
        <source>The query does not run: %1</source>
        <translation>Запрос не выполняется: %1</translation>
    </message>
</context>
<context>
    <name>CFormTemplates</name>
    <message>
        <source>Create new project</source>
        <translation>Создать новый проект</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Шаблоны</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Примеры</translation>
    </message>
</context>
<context>
    <name>CGalleryActions</name>
    <message>
        <source>the gallery shows no image</source>
        <translation>галерея не показывает изображение</translation>
    </message>
    <message>
        <source>the image file cannot be read</source>
        <translation>файл изображения не читается</translation>
    </message>
    <message>
        <source>the image is larger than 8 MiB</source>
        <translation>изображение больше 8 МиБ</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>это не число</translation>
    </message>
    <message>
        <source>a PDF viewer shows files of the project only</source>
        <translation>просмотр PDF показывает только файлы проекта</translation>
    </message>
    <message>
        <source>not a file of the project or a downloaded file</source>
        <translation>не файл проекта и не загруженный файл</translation>
    </message>
</context>
<context>
    <name>CGenericMapModel</name>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Ключ</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
</context>
<context>
    <name>CHttpRequest</name>
    <message>
        <source>the attachment is not a file of the project</source>
        <translation>вложение не является файлом проекта</translation>
    </message>
    <message>
        <source>the attachment is larger than 64 MiB</source>
        <translation>вложение больше 64 МиБ</translation>
    </message>
    <message>
        <source>a user name and password are sent only over https or to this computer</source>
        <translation>имя пользователя и пароль передаются только по https или на этот компьютер</translation>
    </message>
    <message>
        <source>the answer is larger than 64 MiB</source>
        <translation>ответ больше 64 МиБ</translation>
    </message>
    <message>
        <source>redirect refused: %1</source>
        <translation>перенаправление отклонено: %1</translation>
    </message>
    <message>
        <source>the request was stopped</source>
        <translation>запрос остановлен</translation>
    </message>
    <message>
        <source>no answer within the time limit</source>
        <translation>нет ответа за отведённое время</translation>
    </message>
</context>
<context>
    <name>CHttpRequestActions</name>
    <message>
        <source>a script cannot add a plain http address; use https</source>
        <translation>скрипт не может добавить адрес http без шифрования; используйте https</translation>
    </message>
    <message>
        <source>no request is running</source>
        <translation>запрос не выполняется</translation>
    </message>
</context>
<context>
    <name>CIconedButton</name>
    <message>
        <source>Copy file name</source>
        <translation>Копировать имя файла</translation>
    </message>
    <message>
        <source>Paste file name</source>
        <translation>Вставить имя файла</translation>
    </message>
    <message>
        <source>Rename file</source>
        <translation>Переименовать файл</translation>
    </message>
</context>
<context>
    <name>CInputHold</name>
    <message>
        <source>The project is being saved or opened. Drop the files again when it is done.</source>
        <translation>Проект сохраняется или открывается. Перетащите файлы ещё раз, когда это закончится.</translation>
    </message>
</context>
<context>
    <name>CInspector</name>
    <message>
        <source>Widget settings</source>
        <translation>Настройки виджета</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Геометрия</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Стиль</translation>
    </message>
    <message>
        <source>Interaction</source>
        <translation>Взаимодействие</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Project settings</source>
        <translation>Настройки проекта</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>Базы данных</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Анимация</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Публикация</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Датчики</translation>
    </message>
    <message>
        <source>Typography</source>
        <translation>Типографика</translation>
    </message>
    <message>
        <source>Runtime variables</source>
        <translation>Переменные выполнения</translation>
    </message>
    <message>
        <source>No database connected</source>
        <translation>База данных не подключена</translation>
    </message>
    <message>
        <source>Disconnect from database</source>
        <translation>Отключить от базы данных</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Absolute</source>
        <comment>Group layout</comment>
        <translation>Свободное</translation>
    </message>
    <message>
        <source>List</source>
        <comment>Group layout</comment>
        <translation>Список</translation>
    </message>
    <message>
        <source>Grid</source>
        <comment>Group layout</comment>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Card</source>
        <comment>Group layout</comment>
        <translation>Карточки</translation>
    </message>
    <message>
        <source>Card Infinite</source>
        <comment>Group layout</comment>
        <translation>Бесконечные карточки</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <comment>ListView orientations</comment>
        <translation>Горизонтально</translation>
    </message>
    <message>
        <source>Vertical</source>
        <comment>ListView orientations</comment>
        <translation>Вертикально</translation>
    </message>
    <message>
        <source>fullscreen</source>
        <translation>во весь экран</translation>
    </message>
    <message>
        <source>maximized</source>
        <translation>развёрнут</translation>
    </message>
    <message>
        <source>fixedsize</source>
        <translation>фиксированный размер</translation>
    </message>
    <message>
        <source>Margins only</source>
        <comment>FloatingBlocksOptions</comment>
        <translation>Только поля</translation>
    </message>
    <message>
        <source>Whole widget</source>
        <comment>FloatingBlocksOptions</comment>
        <translation>Весь виджет</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <comment>SwipeDirections</comment>
        <translation>Горизонтально</translation>
    </message>
    <message>
        <source>Vertical</source>
        <comment>SwipeDirections</comment>
        <translation>Вертикально</translation>
    </message>
    <message>
        <source>Auto</source>
        <comment>DarkMode</comment>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>DarkMode</comment>
        <translation>Выкл</translation>
    </message>
    <message>
        <source>On</source>
        <comment>DarkMode</comment>
        <translation>Вкл</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>ProjectOrientation</comment>
        <translation>Обе</translation>
    </message>
    <message>
        <source>Current</source>
        <comment>ProjectOrientation</comment>
        <translation>Текущий</translation>
    </message>
    <message>
        <source>Stretch</source>
        <comment>ProjectOrientation</comment>
        <translation>Растянуть</translation>
    </message>
    <message>
        <source>Fit</source>
        <comment>ProjectOrientation</comment>
        <translation>Вписать</translation>
    </message>
    <message>
        <source>Pad</source>
        <comment>ProjectOrientation</comment>
        <translation>Без масштабирования</translation>
    </message>
    <message>
        <source>Center</source>
        <comment>ProjectOrientation</comment>
        <translation>Центр</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>ProjectOrientation</comment>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>ProjectOrientation</comment>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Top</source>
        <comment>ProjectOrientation</comment>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Bottom</source>
        <comment>ProjectOrientation</comment>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Microsoft media foundation</source>
        <comment>Video backend</comment>
        <translation>Microsoft media foundation</translation>
    </message>
    <message>
        <source>Direct Show</source>
        <comment>Video backend</comment>
        <translation>Direct Show</translation>
    </message>
    <message>
        <source>Hardware DXVA (beta)</source>
        <comment>Video backend</comment>
        <translation>Аппаратный DXVA (бета)</translation>
    </message>
    <message>
        <source>Hardware D3D11 (beta)</source>
        <comment>Video backend</comment>
        <translation>Аппаратный D3D11 (бета)</translation>
    </message>
    <message>
        <source>Copy file name</source>
        <translation>Копировать имя файла</translation>
    </message>
    <message>
        <source>Connect to database</source>
        <translation>Подключение к базе данных</translation>
    </message>
    <message>
        <source>Use widget content as a replacement template?</source>
        <translation>Использовать содержимое виджета как шаблон замены?</translation>
    </message>
    <message>
        <source>Delete database </source>
        <translation>Удалить базу данных </translation>
    </message>
    <message>
        <source>Reopen your project to apply changes.</source>
        <translation>Откройте проект заново, чтобы применить изменения.</translation>
    </message>
    <message>
        <source>Update database</source>
        <translation>Обновление базы данных</translation>
    </message>
    <message>
        <source>All existing table data and structure will be replaced from
%1
Continue?</source>
        <translation>Все данные и структура таблиц будут заменены из
%1
Продолжить?</translation>
    </message>
    <message>
        <source>The database was updated.</source>
        <translation>База данных обновлена.</translation>
    </message>
    <message>
        <source>The database could not be updated from %1.</source>
        <translation>Не удалось обновить базу данных из %1.</translation>
    </message>
    <message>
        <source>Clear local databases</source>
        <translation>Очистка локальных баз данных</translation>
    </message>
    <message>
        <source>The folder %1 is not the player&apos;s local databases folder; nothing was removed.</source>
        <translation>Папка %1 не является папкой локальных баз данных плеера; ничего не удалено.</translation>
    </message>
    <message>
        <source>Remove every local database of the player in %1?</source>
        <translation>Удалить все локальные базы данных плеера в %1?</translation>
    </message>
    <message>
        <source>The folder %1 could not be removed completely.</source>
        <translation>Не удалось полностью удалить папку %1.</translation>
    </message>
    <message>
        <source>Page icon</source>
        <translation>Иконка страницы</translation>
    </message>
    <message>
        <source>The screenshot could not be saved.</source>
        <translation>Не удалось сохранить снимок экрана.</translation>
    </message>
    <message>
        <source>Your current system language: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Язык вашей системы: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Reset %1 settings</source>
        <translation>Сброс настроек: %1</translation>
    </message>
    <message>
        <source>Select color...</source>
        <translation>Выбор цвета...</translation>
    </message>
    <message>
        <source>Database URL</source>
        <translation>Адрес базы данных</translation>
    </message>
    <message>
        <source> s</source>
        <translation> с</translation>
    </message>
    <message>
        <source>password set: type a new one, or empty the field to remove it</source>
        <translation>пароль задан: введите новый или очистите поле, чтобы убрать его</translation>
    </message>
</context>
<context>
    <name>CInspectorDatabasesPage</name>
    <message>
        <source>Connected database</source>
        <translation>Подключённая база данных</translation>
    </message>
    <message>
        <source>No database connected</source>
        <translation>База данных не подключена</translation>
    </message>
    <message>
        <source>Select database to connect</source>
        <translation>Выберите базу данных для подключения</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Disconnect from database</source>
        <translation>Отключить от базы данных</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Replacement pattern</source>
        <translation>Шаблон замены</translation>
    </message>
    <message>
        <source>Field names enclosed in %%field_name1%% will be replaced with the corresponding table value</source>
        <translation>Имена полей в %%field_name1%% заменяются значениями из таблицы</translation>
    </message>
    <message>
        <source>All databases</source>
        <translation>Все базы данных</translation>
    </message>
    <message>
        <source>Create new database</source>
        <translation>Создать базу данных</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Edit data in selected database</source>
        <translation>Изменить данные выбранной базы</translation>
    </message>
    <message>
        <source>Edit data</source>
        <translation>Изменить данные</translation>
    </message>
    <message>
        <source>Update from remote database</source>
        <translation>Обновить из удалённой базы</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Remove selected database</source>
        <translation>Удалить выбранную базу</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Selected database data source</source>
        <translation>Источник данных выбранной базы</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Перевод</translation>
    </message>
    <message>
        <source>Used as LocalStorage. Only changes made by the user in the app will be saved.</source>
        <translation>Используется как LocalStorage. Сохраняются только изменения, сделанные пользователем в приложении.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Локальная</translation>
    </message>
    <message>
        <source>Forced download and update on startup. For remote data or folder.</source>
        <translation>Загружать и обновлять при запуске. Для удалённых данных или папки.</translation>
    </message>
    <message>
        <source>Update on startup</source>
        <translation>Обновлять при запуске</translation>
    </message>
    <message>
        <source>Clear cache</source>
        <translation>Очистить кэш</translation>
    </message>
</context>
<context>
    <name>CInspectorFillPage</name>
    <message>
        <source>Style</source>
        <translation>Стиль</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Надпись</translation>
    </message>
    <message>
        <source>opacity</source>
        <translation>непрозрачность</translation>
    </message>
    <message>
        <source>left</source>
        <translation>слева</translation>
    </message>
    <message>
        <source>top</source>
        <translation>сверху</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>снизу</translation>
    </message>
    <message>
        <source>right</source>
        <translation>справа</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Gradient color</source>
        <translation>Цвет градиента</translation>
    </message>
    <message>
        <source>image</source>
        <translation>изображение</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Маска</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Тень</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>радиус</translation>
    </message>
    <message>
        <source>samples</source>
        <translation>выборки</translation>
    </message>
    <message>
        <source>color</source>
        <translation>цвет</translation>
    </message>
    <message>
        <source>horizontal offset</source>
        <translation>смещение по горизонтали</translation>
    </message>
    <message>
        <source>vertical offset</source>
        <translation>смещение по вертикали</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Наложение</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Поля</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Размытие</translation>
    </message>
    <message>
        <source>translucent</source>
        <translation>полупрозрачный</translation>
    </message>
    <message>
        <source>Scrollbar</source>
        <translation>Полоса прокрутки</translation>
    </message>
    <message>
        <source>autohide</source>
        <translation>скрывать</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Значок</translation>
    </message>
</context>
<context>
    <name>CInspectorFontPage</name>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>opacity</source>
        <translation>непрозрачность</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>По вертикали</translation>
    </message>
    <message>
        <source>Proportional height</source>
        <translation>Пропорциональная высота</translation>
    </message>
    <message>
        <source>Fixed height</source>
        <translation>Фиксированная высота</translation>
    </message>
    <message>
        <source>LineHeightLabel</source>
        <translation>Высота строки</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Надпись</translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation>Флажок</translation>
    </message>
    <message>
        <source>Split settings</source>
        <translation>Настройки разбиения</translation>
    </message>
</context>
<context>
    <name>CInspectorGeometryPage</name>
    <message>
        <source>Geometry</source>
        <comment>widget geometry</comment>
        <translation>Геометрия</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>px</source>
        <translation>пикс</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Resizing</source>
        <translation>Привязка</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Центр</translation>
    </message>
    <message>
        <source>Rotation</source>
        <comment>widget geometry</comment>
        <translation>Вращение</translation>
    </message>
    <message>
        <source>XOrigin</source>
        <translation>Центр X</translation>
    </message>
    <message>
        <source>YOrigin</source>
        <translation>Центр Y</translation>
    </message>
</context>
<context>
    <name>CInspectorInteractionPage</name>
    <message>
        <source>Interaction</source>
        <translation>Взаимодействие</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation>Флажок</translation>
    </message>
    <message>
        <source>min scale</source>
        <translation>мин. масштаб</translation>
    </message>
    <message>
        <source>max scale</source>
        <translation>макс. масштаб</translation>
    </message>
    <message>
        <source>blockClip</source>
        <translation>обрезка</translation>
    </message>
    <message>
        <source>not optimize</source>
        <translation>без оптимизации</translation>
    </message>
    <message>
        <source>retina</source>
        <translation>retina</translation>
    </message>
    <message>
        <source>static</source>
        <translation>статичная</translation>
    </message>
    <message>
        <source>soft static</source>
        <translation>частично статичная</translation>
    </message>
</context>
<context>
    <name>CInspectorProjectPage</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>target device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>громкость</translation>
    </message>
    <message>
        <source>cache size</source>
        <translation>размер кэша</translation>
    </message>
    <message>
        <source>Portrait orientation</source>
        <translation>Книжная ориентация</translation>
    </message>
    <message>
        <source>Landscape orientation</source>
        <translation>Альбомная ориентация</translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation>Флажок</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Строка состояния</translation>
    </message>
    <message>
        <source>opacity</source>
        <translation>непрозрачность</translation>
    </message>
    <message>
        <source>Navigation bar</source>
        <translation>Панель навигации</translation>
    </message>
    <message>
        <source>nav bar dark</source>
        <translation>тёмная панель</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Загрузки</translation>
    </message>
    <message>
        <source>detect file type</source>
        <translation>определять тип файла</translation>
    </message>
    <message>
        <source>Open Downloads folder</source>
        <translation>Открыть папку загрузок</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Публикация</translation>
    </message>
    <message>
        <source>force project size</source>
        <translation>размер проекта</translation>
    </message>
    <message>
        <source>rotate maximized</source>
        <translation>поворот развёрнутого</translation>
    </message>
    <message>
        <source>google analytics</source>
        <translation>google analytics</translation>
    </message>
    <message>
        <source>video renderer</source>
        <translation>видеорендерер</translation>
    </message>
    <message>
        <source>splash background</source>
        <translation>фон заставки</translation>
    </message>
    <message>
        <source>splash scale</source>
        <translation>масштаб заставки</translation>
    </message>
    <message>
        <source>Interaction</source>
        <translation>Взаимодействие</translation>
    </message>
    <message>
        <source>Default animation</source>
        <translation>Анимация по умолчанию</translation>
    </message>
    <message>
        <source>Page animation</source>
        <translation>Анимация страниц</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Перелистывание</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Трансформация</translation>
    </message>
    <message>
        <source>Swipe</source>
        <translation>Сдвиг</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Переход</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Карточки</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>По горизонтали</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>По вертикали</translation>
    </message>
    <message>
        <source>Mouse trail</source>
        <translation>След указателя</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Датчики</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Страница</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Typography</source>
        <translation>Типографика</translation>
    </message>
    <message>
        <source>Paragraph text</source>
        <translation>Текст абзаца</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Ссылка</translation>
    </message>
    <message>
        <source>Secondary text</source>
        <translation>Вторичный текст</translation>
    </message>
    <message>
        <source>Page titles</source>
        <translation>Заголовки страниц</translation>
    </message>
    <message>
        <source>Paragraph serif</source>
        <translation>Абзац с засечками</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Подписи</translation>
    </message>
    <message>
        <source>Action Bar</source>
        <translation>Панель действий</translation>
    </message>
    <message>
        <source>Large titles</source>
        <translation>Крупные заголовки</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлый</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмный</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Runtime variables</source>
        <translation>Переменные выполнения</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Надпись</translation>
    </message>
    <message>
        <source>custom locale</source>
        <translation>своя локаль</translation>
    </message>
    <message>
        <source>Set the editor locale to test</source>
        <translation>Локаль редактора для проверки</translation>
    </message>
    <message>
        <source>Reopen project to apply changes.</source>
        <translation>Откройте проект заново, чтобы применить изменения.</translation>
    </message>
    <message>
        <source>Firebase Auth</source>
        <translation>Firebase Auth</translation>
    </message>
    <message>
        <source>uid</source>
        <translation>uid</translation>
    </message>
    <message>
        <source>name</source>
        <translation>имя</translation>
    </message>
    <message>
        <source>email</source>
        <translation>эл. почта</translation>
    </message>
    <message>
        <source>phone</source>
        <translation>телефон</translation>
    </message>
    <message>
        <source>provider</source>
        <translation>провайдер</translation>
    </message>
    <message>
        <source>deviceToken</source>
        <translation>токен устройства</translation>
    </message>
    <message>
        <source>signed</source>
        <translation>вход выполнен</translation>
    </message>
</context>
<context>
    <name>CInspectorSettingsPage</name>
    <message>
        <source>Connected to database</source>
        <translation>Подключено к базе данных</translation>
    </message>
    <message>
        <source>Click to open database settings</source>
        <translation>Нажмите, чтобы открыть настройки базы данных</translation>
    </message>
    <message>
        <source>Database connection</source>
        <translation>Подключение к базе данных</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Компоновка</translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation>Флажок</translation>
    </message>
    <message>
        <source>Scroll</source>
        <comment>widget geometry</comment>
        <translation>Прокрутка</translation>
    </message>
    <message>
        <source>content x</source>
        <translation>содержимое x</translation>
    </message>
    <message>
        <source>content y</source>
        <translation>содержимое y</translation>
    </message>
    <message>
        <source>disable scroll</source>
        <translation>без прокрутки</translation>
    </message>
    <message>
        <source>Controls style</source>
        <translation>Стиль элементов</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation>Окраска</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Заливка</translation>
    </message>
    <message>
        <source>Slider</source>
        <translation>Ползунок</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Over</source>
        <translation>Наведение</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>Нажатие</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Image padding</source>
        <translation>Отступ изображения</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>opacity</source>
        <translation>непрозрачность</translation>
    </message>
    <message>
        <source>Due to mobile platform limitations, overlapping the WebView with other components is not supported. 

To disable mobile compatibility mode uncheck 
Edit &gt; Editor preferences &gt; Mobile compatibility.</source>
        <translation>Из-за ограничений мобильных платформ перекрывать WebView другими компонентами нельзя. 

Чтобы выключить режим совместимости, снимите флажок 
Правка &gt; Настройки редактора &gt; Совместимость с мобильными.</translation>
    </message>
</context>
<context>
    <name>CInspectorWidget</name>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation>Флажок</translation>
    </message>
    <message>
        <source>Add URL</source>
        <translation>Добавить URL</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Стиль</translation>
    </message>
    <message>
        <source>Slider</source>
        <translation>Слайдер</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Книга</translation>
    </message>
    <message>
        <source>Carousel</source>
        <translation>Карусель</translation>
    </message>
    <message>
        <source>Magazine</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Горизонтально</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Вертикально</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>Точки</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>Миниатюры</translation>
    </message>
    <message>
        <source>Select web folder</source>
        <translation>Выбрать веб-папку</translation>
    </message>
    <message>
        <source>user location</source>
        <translation>положение пользователя</translation>
    </message>
    <message>
        <source>user marker</source>
        <translation>маркер пользователя</translation>
    </message>
    <message>
        <source>Lat</source>
        <translation>Широта</translation>
    </message>
    <message>
        <source>Lng</source>
        <translation>Долгота</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>search</source>
        <translation>поиск</translation>
    </message>
    <message>
        <source>Search placeholder</source>
        <translation>Подсказка поиска</translation>
    </message>
    <message>
        <source>Marked location</source>
        <translation>Отмеченное место</translation>
    </message>
    <message>
        <source>Custom API</source>
        <translation>Свой API</translation>
    </message>
    <message>
        <source>iFrame</source>
        <translation>iFrame</translation>
    </message>
    <message>
        <source>Player vars</source>
        <translation>Переменные плеера</translation>
    </message>
    <message>
        <source>3d model</source>
        <translation>3D-модель</translation>
    </message>
    <message>
        <source>Ambient color</source>
        <translation>Цвет окружения</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Вращение</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <source>View center</source>
        <translation>Центр вида</translation>
    </message>
    <message>
        <source>FOV</source>
        <translation>Угол обзора</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>selected color</source>
        <translation>цвет выбранного</translation>
    </message>
    <message>
        <source>Hole size</source>
        <translation>Размер отверстия</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>Отмечено</translation>
    </message>
    <message>
        <source>Exclusive</source>
        <translation>Исключающий</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Только чтение</translation>
    </message>
    <message>
        <source>Select by mouse</source>
        <translation>Выделение мышью</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <source>Placeholder</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Input mask</source>
        <translation>Маска ввода</translation>
    </message>
    <message>
        <source>Validator</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Max length</source>
        <translation>Макс. длина</translation>
    </message>
    <message>
        <source>Model data</source>
        <translation>Данные модели</translation>
    </message>
    <message>
        <source>okButton</source>
        <translation>кнопка OK</translation>
    </message>
    <message>
        <source>cancelButton</source>
        <translation>кнопка «Отмена»</translation>
    </message>
    <message>
        <source>Show native platform message dialog</source>
        <translation>Показывать системное окно сообщения</translation>
    </message>
    <message>
        <source>animate</source>
        <translation>анимировать</translation>
    </message>
    <message>
        <source>align</source>
        <translation>выравнивание</translation>
    </message>
    <message>
        <source>PDF File</source>
        <translation>PDF-файл</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Эквалайзер</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Маска</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Selected group</source>
        <translation>Выбранная группа</translation>
    </message>
    <message>
        <source>auto index</source>
        <translation>автоиндекс</translation>
    </message>
    <message>
        <source>auto repaint</source>
        <translation>автоперерисовка</translation>
    </message>
    <message>
        <source>image cache</source>
        <translation>кэш изображений</translation>
    </message>
    <message>
        <source>DeselectDeleted</source>
        <translation>Снимать выбор с удалённых</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Path count</source>
        <translation>Элементов на пути</translation>
    </message>
    <message>
        <source>Item width</source>
        <translation>Ширина элемента</translation>
    </message>
    <message>
        <source>Item height</source>
        <translation>Высота элемента</translation>
    </message>
    <message>
        <source>Path Line</source>
        <translation>Линия пути</translation>
    </message>
    <message>
        <source>p1</source>
        <translation>т1</translation>
    </message>
    <message>
        <source>p2</source>
        <translation>т2</translation>
    </message>
    <message>
        <source>p3</source>
        <translation>т3</translation>
    </message>
    <message>
        <source>p4</source>
        <translation>т4</translation>
    </message>
    <message>
        <source>p5</source>
        <translation>т5</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>opacity</source>
        <translation>непрозрачность</translation>
    </message>
    <message>
        <source>scale</source>
        <translation>масштаб</translation>
    </message>
    <message>
        <source>z rot</source>
        <translation>поворот z</translation>
    </message>
    <message>
        <source>x rot</source>
        <translation>поворот x</translation>
    </message>
    <message>
        <source>y rot</source>
        <translation>поворот y</translation>
    </message>
    <message>
        <source>order</source>
        <translation>порядок</translation>
    </message>
    <message>
        <source>spacing </source>
        <translation>интервал </translation>
    </message>
    <message>
        <source>List</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>List item</source>
        <translation>Элемент списка</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Ячейка</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Заливка</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>F</source>
        <translation>Ш</translation>
    </message>
    <message>
        <source>tableItemBorder</source>
        <translation>Рамка ячейки</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Анимация</translation>
    </message>
    <message>
        <source>Database fields</source>
        <translation>Поля базы данных</translation>
    </message>
    <message>
        <source>Select fields</source>
        <translation>Выбрать поля</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Шаблоны</translation>
    </message>
    <message>
        <source>enable path</source>
        <translation>включить путь</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>fixed interval</source>
        <translation>фиксированный период</translation>
    </message>
    <message>
        <source>Started date</source>
        <translation>Дата начала</translation>
    </message>
    <message>
        <source>Ended date</source>
        <translation>Дата окончания</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>Event fill</source>
        <translation>Заливка событий</translation>
    </message>
    <message>
        <source>Audio format</source>
        <translation>Аудиоформат</translation>
    </message>
    <message>
        <source>File container</source>
        <translation>Контейнер файла</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Частота дискретизации</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Editable</source>
        <translation>Редактируемый</translation>
    </message>
    <message>
        <source>Locale</source>
        <translation>Локаль</translation>
    </message>
    <message>
        <source>User locale</source>
        <translation>Локаль пользователя</translation>
    </message>
    <message>
        <source>FormattingOptions</source>
        <translation>Параметры форматирования</translation>
    </message>
    <message>
        <source>InitDateType</source>
        <translation>Тип начальной даты</translation>
    </message>
    <message>
        <source>InitialDate</source>
        <translation>Начальная дата</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>Обрезать</translation>
    </message>
    <message>
        <source>simple</source>
        <translation>упростить</translation>
    </message>
    <message>
        <source>num</source>
        <translation>число</translation>
    </message>
    <message>
        <source>dec</source>
        <translation>знаков</translation>
    </message>
    <message>
        <source>integer</source>
        <translation>целое</translation>
    </message>
    <message>
        <source>E.g. 1,2,3,abc,0.35,D</source>
        <translation>Например: 1,2,3,abc,0.35,D</translation>
    </message>
    <message>
        <source>interval</source>
        <translation>интервал</translation>
    </message>
    <message>
        <source>repeats</source>
        <translation>повторы</translation>
    </message>
    <message>
        <source>url</source>
        <translation>адрес</translation>
    </message>
    <message>
        <source>data</source>
        <translation>данные</translation>
    </message>
    <message>
        <source>header</source>
        <translation>заголовок</translation>
    </message>
    <message>
        <source>content type</source>
        <translation>тип содержимого</translation>
    </message>
    <message>
        <source>timeout</source>
        <translation>тайм-аут</translation>
    </message>
    <message>
        <source>attach</source>
        <translation>вложение</translation>
    </message>
    <message>
        <source>username</source>
        <translation>имя пользователя</translation>
    </message>
    <message>
        <source>password</source>
        <translation>пароль</translation>
    </message>
    <message>
        <source>ssl fingerprint</source>
        <translation>отпечаток SSL</translation>
    </message>
    <message>
        <source>cache</source>
        <translation>кэш</translation>
    </message>
    <message>
        <source>cache type</source>
        <translation>тип кэша</translation>
    </message>
    <message>
        <source>type</source>
        <translation>тип</translation>
    </message>
    <message>
        <source>Consumable can be purchased again, 
Unlockable can only be purchased once per user</source>
        <translation>Расходуемый продукт можно купить снова, 
разблокируемый пользователь покупает только один раз</translation>
    </message>
    <message>
        <source>identifier</source>
        <translation>идентификатор</translation>
    </message>
    <message>
        <source>The identifier must match the identifier of the product in the Google Play and App Store</source>
        <translation>Идентификатор должен совпадать с идентификатором продукта в Google Play и App Store</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <comment>ListView orientations</comment>
        <translation>Горизонтально</translation>
    </message>
    <message>
        <source>Vertical</source>
        <comment>ListView orientations</comment>
        <translation>Вертикально</translation>
    </message>
    <message>
        <source>Roadmap</source>
        <comment>Map type</comment>
        <translation>Схема</translation>
    </message>
    <message>
        <source>Satellite</source>
        <comment>Map type</comment>
        <translation>Спутник</translation>
    </message>
    <message>
        <source>Hybrid</source>
        <comment>Map type</comment>
        <translation>Гибрид</translation>
    </message>
    <message>
        <source>Terrain</source>
        <comment>Map type</comment>
        <translation>Рельеф</translation>
    </message>
    <message>
        <source>Bottom</source>
        <comment>Legend alignment</comment>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>Legend alignment</comment>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Top</source>
        <comment>Legend alignment</comment>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>Legend alignment</comment>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Solid</source>
        <comment>CalendarEventFill</comment>
        <translation>Сплошная</translation>
    </message>
    <message>
        <source>Border</source>
        <comment>CalendarEventFill</comment>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Dot</source>
        <comment>CalendarEventFill</comment>
        <translation>Точка</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Значок</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>File URL</source>
        <translation>Адрес файла</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>Key is not unique</source>
        <translation>Ключ не уникален</translation>
    </message>
    <message>
        <source>Apply table template</source>
        <translation>Применить шаблон таблицы</translation>
    </message>
    <message>
        <source>No group selected</source>
        <comment>tableSelectedGroup</comment>
        <translation>Группа не выбрана</translation>
    </message>
    <message>
        <source>No group selected</source>
        <comment>tableSelectedGroupActive</comment>
        <translation>Группа не выбрана</translation>
    </message>
    <message>
        <source>The snapshot could not be saved.</source>
        <translation>Не удалось сохранить снимок.</translation>
    </message>
    <message>
        <source>Select Output Folder</source>
        <translation>Выберите папку</translation>
    </message>
    <message>
        <source>This folder holds the project cache and cannot be archived.</source>
        <translation>Эта папка содержит кэш проекта, её нельзя архивировать.</translation>
    </message>
    <message>
        <source>Lottie Animation</source>
        <translation>Анимация Lottie</translation>
    </message>
    <message>
        <source>Animated Gif</source>
        <translation>Анимированный GIF</translation>
    </message>
    <message>
        <source>Converted frames: %1</source>
        <translation>Преобразовано кадров: %1</translation>
    </message>
    <message>
        <source>&lt;SELECT FIELD&gt;</source>
        <translation>&lt;ВЫБЕРИТЕ ПОЛЕ&gt;</translation>
    </message>
    <message>
        <source>The page did not finish loading, so no snapshot was taken.</source>
        <translation>Страница не успела загрузиться, снимок не сделан.</translation>
    </message>
    <message>
        <source>margins: </source>
        <translation>поля: </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>page color</source>
        <translation>цвет страницы</translation>
    </message>
    <message>
        <source>carousel items</source>
        <translation>элементы карусели</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Подписи</translation>
    </message>
    <message>
        <source>Select images or video</source>
        <translation>Выбрать изображения или видео</translation>
    </message>
    <message>
        <source>There is no properties for selected block</source>
        <translation>У выбранного блока нет свойств</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Выбрать...</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Select audio</source>
        <translation>Выбрать аудио</translation>
    </message>
    <message>
        <source>Select background</source>
        <translation>Выбрать фон</translation>
    </message>
    <message>
        <source>Select mask</source>
        <translation>Выбрать маску</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Message Me</source>
        <translation>Написать мне</translation>
    </message>
    <message>
        <source>Horizontal list</source>
        <translation>Горизонтальный список</translation>
    </message>
    <message>
        <source>Vertical list</source>
        <translation>Вертикальный список</translation>
    </message>
    <message>
        <source>Horizontal grid</source>
        <translation>Горизонтальная сетка</translation>
    </message>
    <message>
        <source>Vertical grid</source>
        <translation>Вертикальная сетка</translation>
    </message>
    <message>
        <source>Horizontal carousel view</source>
        <translation>Горизонтальная карусель</translation>
    </message>
    <message>
        <source>Vertical carousel view</source>
        <translation>Вертикальная карусель</translation>
    </message>
    <message>
        <source>Select pdf</source>
        <translation>Выбрать PDF</translation>
    </message>
    <message>
        <source>SQL designer</source>
        <translation>Конструктор SQL</translation>
    </message>
    <message>
        <source>The data comes from the database &quot;%1&quot; and is edited in the SQL designer.</source>
        <translation>Данные берутся из базы данных «%1» и редактируются в конструкторе SQL.</translation>
    </message>
    <message>
        <source>Every field</source>
        <translation>Все поля</translation>
    </message>
</context>
<context>
    <name>CIntrospection</name>
    <message>
        <source>Top</source>
        <comment>Alignment</comment>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Bottom</source>
        <comment>Alignment</comment>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>Alignment</comment>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>Alignment</comment>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Linear</source>
        <comment>Easing types</comment>
        <translation>Линейная</translation>
    </message>
    <message>
        <source>InBounce</source>
        <comment>Easing types</comment>
        <translation>Отскок в начале</translation>
    </message>
    <message>
        <source>OutBounce</source>
        <comment>Easing types</comment>
        <translation>Отскок в конце</translation>
    </message>
    <message>
        <source>InOutBounce</source>
        <comment>Easing types</comment>
        <translation>Отскок в начале и в конце</translation>
    </message>
    <message>
        <source>OutInBounce</source>
        <comment>Easing types</comment>
        <translation>Отскок в середине</translation>
    </message>
    <message>
        <source>InElastic</source>
        <comment>Easing types</comment>
        <translation>Упругость в начале</translation>
    </message>
    <message>
        <source>OutElastic</source>
        <comment>Easing types</comment>
        <translation>Упругость в конце</translation>
    </message>
    <message>
        <source>InOutElastic</source>
        <comment>Easing types</comment>
        <translation>Упругость в начале и в конце</translation>
    </message>
    <message>
        <source>OutInElastic</source>
        <comment>Easing types</comment>
        <translation>Упругость в середине</translation>
    </message>
    <message>
        <source>InBack</source>
        <comment>Easing types</comment>
        <translation>Возврат в начале</translation>
    </message>
    <message>
        <source>OutBack</source>
        <comment>Easing types</comment>
        <translation>Возврат в конце</translation>
    </message>
    <message>
        <source>InOutBack</source>
        <comment>Easing types</comment>
        <translation>Возврат в начале и в конце</translation>
    </message>
    <message>
        <source>OutInBack</source>
        <comment>Easing types</comment>
        <translation>Возврат в середине</translation>
    </message>
    <message>
        <source>InCirc</source>
        <comment>Easing types</comment>
        <translation>Окружность в начале</translation>
    </message>
    <message>
        <source>OutCirc</source>
        <comment>Easing types</comment>
        <translation>Окружность в конце</translation>
    </message>
    <message>
        <source>InOutCirc</source>
        <comment>Easing types</comment>
        <translation>Окружность в начале и в конце</translation>
    </message>
    <message>
        <source>OutInCirc</source>
        <comment>Easing types</comment>
        <translation>Окружность в середине</translation>
    </message>
    <message>
        <source>the project</source>
        <translation>проект</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Проект</translation>
    </message>
    <message>
        <source>Page (%1)</source>
        <translation>Страница (%1)</translation>
    </message>
    <message>
        <source>page (%1)</source>
        <translation>страница (%1)</translation>
    </message>
    <message>
        <source>Group (%1)</source>
        <translation>Группа (%1)</translation>
    </message>
    <message>
        <source>group (%1)</source>
        <translation>группа (%1)</translation>
    </message>
    <message>
        <source>%1. %2 (%3)</source>
        <translation>%1. %2 (%3)</translation>
    </message>
    <message>
        <source>item #%1 (%2)</source>
        <translation>элемент №%1 (%2)</translation>
    </message>
    <message>
        <source>on</source>
        <translation>вкл</translation>
    </message>
    <message>
        <source>off</source>
        <translation>выкл</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Недопустимый</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
    <message>
        <source>Const</source>
        <translation>Константа</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Свойство</translation>
    </message>
    <message>
        <source>Script code</source>
        <translation>Код сценария</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Анимация</translation>
    </message>
    <message>
        <source>text</source>
        <translation>текст</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Holds text</source>
        <translation>Содержит текст</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>колонки</translation>
    </message>
    <message>
        <source>Holds columns number</source>
        <translation>Содержит число колонок</translation>
    </message>
    <message>
        <source>column margin</source>
        <translation>отступ между колонками</translation>
    </message>
    <message>
        <source>Holds column margins</source>
        <translation>Содержит отступы между колонками</translation>
    </message>
    <message>
        <source>horizontal paddings</source>
        <translation>горизонтальные поля</translation>
    </message>
    <message>
        <source>Holds text horizontal paddings</source>
        <translation>Содержит горизонтальные поля текста</translation>
    </message>
    <message>
        <source>vertical paddings</source>
        <translation>вертикальные поля</translation>
    </message>
    <message>
        <source>Holds text vertical paddings</source>
        <translation>Содержит вертикальные поля текста</translation>
    </message>
    <message>
        <source>link</source>
        <translation>ссылка</translation>
    </message>
    <message>
        <source>Gets clicked link&apos;s href</source>
        <translation>Возвращает адрес нажатой ссылки</translation>
    </message>
    <message>
        <source>Scroll x</source>
        <translation>Прокрутка по x</translation>
    </message>
    <message>
        <source>Holds surface coordinate currently at the top-left corner of the widget. For example, if you flick up 100 pixels, scrollX will increase by 100.</source>
        <translation>Содержит координату поверхности, которая сейчас находится в левом верхнем углу виджета. Например, если пролистать на 100 пикселей, scrollX увеличится на 100.</translation>
    </message>
    <message>
        <source>Scroll y</source>
        <translation>Прокрутка по y</translation>
    </message>
    <message>
        <source>Holds surface coordinate currently at the top-left corner of the widget. For example, if you flick up 100 pixels, scrollY will increase by 100.</source>
        <translation>Содержит координату поверхности, которая сейчас находится в левом верхнем углу виджета. Например, если пролистать вверх на 100 пикселей, scrollY увеличится на 100.</translation>
    </message>
    <message>
        <source>auto height</source>
        <translation>автовысота</translation>
    </message>
    <message>
        <source>line count</source>
        <translation>число строк</translation>
    </message>
    <message>
        <source>Sets limit the number of lines that the text item will show, set 0 to disable</source>
        <translation>Ограничивает число строк, которые показывает текст; 0 отключает ограничение</translation>
    </message>
    <message>
        <source>current image</source>
        <translation>текущее изображение</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Галерея</translation>
    </message>
    <message>
        <source>Current image file name</source>
        <translation>Имя файла текущего изображения</translation>
    </message>
    <message>
        <source>current label</source>
        <translation>текущая подпись</translation>
    </message>
    <message>
        <source>Current label text</source>
        <translation>Текст текущей подписи</translation>
    </message>
    <message>
        <source>index</source>
        <translation>индекс</translation>
    </message>
    <message>
        <source>Current image index</source>
        <translation>Индекс текущего изображения</translation>
    </message>
    <message>
        <source>base64 image</source>
        <translation>изображение base64</translation>
    </message>
    <message>
        <source>Image converted to base64 string</source>
        <translation>Изображение, преобразованное в строку base64</translation>
    </message>
    <message>
        <source>base64 image data url</source>
        <translation>data URL изображения base64</translation>
    </message>
    <message>
        <source>Image converted to base64 string prefixed with the data scheme</source>
        <translation>Изображение, преобразованное в строку base64 со схемой data в начале</translation>
    </message>
    <message>
        <source>style</source>
        <translation>стиль</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Стиль</translation>
    </message>
    <message>
        <source>Sets gallery style to Slider, Book, Carousel or Magazine</source>
        <translation>Задаёт стиль галереи: слайдер, книга, карусель или журнал</translation>
    </message>
    <message>
        <source>orientation</source>
        <translation>ориентация</translation>
    </message>
    <message>
        <source>Sets gallery orientation to vertical or horizontal</source>
        <translation>Задаёт ориентацию галереи: вертикальную или горизонтальную</translation>
    </message>
    <message>
        <source>snap</source>
        <translation>привязка</translation>
    </message>
    <message>
        <source>Enable to scroll through one image at a time</source>
        <translation>Включите, чтобы листать по одному изображению</translation>
    </message>
    <message>
        <source>zoom</source>
        <translation>масштаб</translation>
    </message>
    <message>
        <source>Disable to prevent image zooming</source>
        <translation>Отключите, чтобы запретить масштабирование изображений</translation>
    </message>
    <message>
        <source>spacing</source>
        <translation>интервал</translation>
    </message>
    <message>
        <source>Spacing between images</source>
        <translation>Интервал между изображениями</translation>
    </message>
    <message>
        <source>carousel</source>
        <translation>карусель</translation>
    </message>
    <message>
        <source>Carousel effect strength</source>
        <translation>Сила эффекта карусели</translation>
    </message>
    <message>
        <source>two images</source>
        <translation>два изображения</translation>
    </message>
    <message>
        <source>Display two images simultaneously</source>
        <translation>Показывать два изображения одновременно</translation>
    </message>
    <message>
        <source>background</source>
        <translation>фон</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>тень</translation>
    </message>
    <message>
        <source>Display page shadow</source>
        <translation>Показывать тень страницы</translation>
    </message>
    <message>
        <source>fill mode</source>
        <translation>режим заполнения</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Sets image fill mode</source>
        <translation>Задаёт режим заполнения изображения</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>радиус</translation>
    </message>
    <message>
        <source>Sets image radius</source>
        <translation>Задаёт радиус скругления изображения</translation>
    </message>
    <message>
        <source>album</source>
        <translation>альбом</translation>
    </message>
    <message>
        <source>Disable to prevent switching into album view</source>
        <translation>Отключите, чтобы запретить переход в режим альбома</translation>
    </message>
    <message>
        <source>album on start</source>
        <translation>альбом при запуске</translation>
    </message>
    <message>
        <source>Enable to launch the gallery show with an album</source>
        <translation>Включите, чтобы галерея открывалась в режиме альбома</translation>
    </message>
    <message>
        <source>thumbnails</source>
        <translation>миниатюры</translation>
    </message>
    <message>
        <source>Determines when to display thumbnails</source>
        <translation>Определяет, когда показывать миниатюры</translation>
    </message>
    <message>
        <source>thumbnails background</source>
        <translation>фон миниатюр</translation>
    </message>
    <message>
        <source>Display thumbnails background</source>
        <translation>Показывать фон миниатюр</translation>
    </message>
    <message>
        <source>buttons</source>
        <translation>кнопки</translation>
    </message>
    <message>
        <source>Display navigation buttons</source>
        <translation>Показывать кнопки навигации</translation>
    </message>
    <message>
        <source>labels</source>
        <translation>подписи</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Подписи</translation>
    </message>
    <message>
        <source>Display labels</source>
        <translation>Показывать подписи</translation>
    </message>
    <message>
        <source>labels position</source>
        <translation>положение подписей</translation>
    </message>
    <message>
        <source>Label vertical alignment</source>
        <translation>Вертикальное выравнивание подписи</translation>
    </message>
    <message>
        <source>labels background</source>
        <translation>фон подписей</translation>
    </message>
    <message>
        <source>Label background color</source>
        <translation>Цвет фона подписи</translation>
    </message>
    <message>
        <source>file name</source>
        <translation>имя файла</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Audio file name</source>
        <translation>Имя аудиофайла</translation>
    </message>
    <message>
        <source>autoplay</source>
        <translation>автовоспроизведение</translation>
    </message>
    <message>
        <source>Start playback automatically</source>
        <translation>Начинать воспроизведение автоматически</translation>
    </message>
    <message>
        <source>loop</source>
        <translation>повтор</translation>
    </message>
    <message>
        <source>Looping the playback</source>
        <translation>Повторять воспроизведение</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <source>Duration time</source>
        <translation>Время длительности</translation>
    </message>
    <message>
        <source>Position time</source>
        <translation>Время позиции</translation>
    </message>
    <message>
        <source>equalizer</source>
        <translation>эквалайзер</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Эквалайзер</translation>
    </message>
    <message>
        <source>Display graphic equalizer</source>
        <translation>Показывать графический эквалайзер</translation>
    </message>
    <message>
        <source>equalizer color</source>
        <translation>цвет эквалайзера</translation>
    </message>
    <message>
        <source>Equalizer color</source>
        <translation>Цвет эквалайзера</translation>
    </message>
    <message>
        <source>bar width</source>
        <translation>ширина полосы</translation>
    </message>
    <message>
        <source>Equalizer bar width in pixels</source>
        <translation>Ширина полосы эквалайзера в пикселях</translation>
    </message>
    <message>
        <source>symmetric</source>
        <translation>симметрично</translation>
    </message>
    <message>
        <source>Display bars symmetrically</source>
        <translation>Показывать полосы симметрично</translation>
    </message>
    <message>
        <source>dots</source>
        <translation>точки</translation>
    </message>
    <message>
        <source>Display dots instead of bars</source>
        <translation>Показывать точки вместо полос</translation>
    </message>
    <message>
        <source>url</source>
        <translation>адрес</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Веб</translation>
    </message>
    <message>
        <source>Sets URL address</source>
        <translation>Задаёт адрес URL</translation>
    </message>
    <message>
        <source>popup links</source>
        <translation>всплывающие ссылки</translation>
    </message>
    <message>
        <source>If Ignore, do not open pop-up links, else open in the same window</source>
        <translation>При значении «Игнорировать» всплывающие ссылки не открываются, иначе открываются в том же окне</translation>
    </message>
    <message>
        <source>js result</source>
        <translation>результат js</translation>
    </message>
    <message>
        <source>Holds result of actionRunJavaScript</source>
        <translation>Содержит результат actionRunJavaScript</translation>
    </message>
    <message>
        <source>snapshot</source>
        <translation>снимок</translation>
    </message>
    <message>
        <source>Web page snapshot</source>
        <translation>Снимок веб-страницы</translation>
    </message>
    <message>
        <source>current url</source>
        <translation>текущий адрес</translation>
    </message>
    <message>
        <source>Gets current url</source>
        <translation>Возвращает текущий адрес</translation>
    </message>
    <message>
        <source>current url hash</source>
        <translation>хеш текущего адреса</translation>
    </message>
    <message>
        <source>current title</source>
        <translation>текущий заголовок</translation>
    </message>
    <message>
        <source>Gets current page title</source>
        <translation>Возвращает заголовок текущей страницы</translation>
    </message>
    <message>
        <source>progress</source>
        <translation>прогресс</translation>
    </message>
    <message>
        <source>Gets loading progress</source>
        <translation>Возвращает прогресс загрузки</translation>
    </message>
    <message>
        <source>error</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>Gets loading error text</source>
        <translation>Возвращает текст ошибки загрузки</translation>
    </message>
    <message>
        <source>web archive</source>
        <translation>веб-архив</translation>
    </message>
    <message>
        <source>Sets web archive</source>
        <translation>Задаёт веб-архив</translation>
    </message>
    <message>
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>Sets YouTube url address</source>
        <translation>Задаёт адрес YouTube</translation>
    </message>
    <message>
        <source>hd</source>
        <translation>высокое качество</translation>
    </message>
    <message>
        <source>Play in hd quality</source>
        <translation>Воспроизводить в качестве HD</translation>
    </message>
    <message>
        <source>player vars</source>
        <translation>параметры плеера</translation>
    </message>
    <message>
        <source>Sets player vars</source>
        <translation>Задаёт параметры плеера</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>Iframe code of embedded Bing, Google, etc., map</source>
        <translation>Код iframe встроенной карты Bing, Google и т. п.</translation>
    </message>
    <message>
        <source>google api</source>
        <translation>Google API</translation>
    </message>
    <message>
        <source>Your google maps api key</source>
        <translation>Ваш ключ API Google Maps</translation>
    </message>
    <message>
        <source>use html</source>
        <translation>использовать html</translation>
    </message>
    <message>
        <source>Enable custom html code</source>
        <translation>Включить собственный HTML-код</translation>
    </message>
    <message>
        <source>disable ui</source>
        <translation>отключить интерфейс</translation>
    </message>
    <message>
        <source>Hide map controls</source>
        <translation>Скрыть элементы управления карты</translation>
    </message>
    <message>
        <source>map type</source>
        <translation>тип карты</translation>
    </message>
    <message>
        <source>Determines which map type to use</source>
        <translation>Определяет тип карты</translation>
    </message>
    <message>
        <source>html</source>
        <translation>html</translation>
    </message>
    <message>
        <source>Custom html code</source>
        <translation>Собственный HTML-код</translation>
    </message>
    <message>
        <source>smart scale</source>
        <translation>умное масштабирование</translation>
    </message>
    <message>
        <source>Update map size at end of widget resize</source>
        <translation>Обновлять размер карты после изменения размера виджета</translation>
    </message>
    <message>
        <source>start lat</source>
        <translation>начальная широта</translation>
    </message>
    <message>
        <source>Sets start latitude coordinates</source>
        <translation>Задаёт начальную широту</translation>
    </message>
    <message>
        <source>start lng</source>
        <translation>начальная долгота</translation>
    </message>
    <message>
        <source>Sets start longitude coordinates</source>
        <translation>Задаёт начальную долготу</translation>
    </message>
    <message>
        <source>Sets map zoom level</source>
        <translation>Задаёт масштаб карты</translation>
    </message>
    <message>
        <source>searchbox</source>
        <translation>поле поиска</translation>
    </message>
    <message>
        <source>searchbox text</source>
        <translation>текст поля поиска</translation>
    </message>
    <message>
        <source>Sets searchbox placeholder text</source>
        <translation>Задаёт подсказку в поле поиска</translation>
    </message>
    <message>
        <source>marked location</source>
        <translation>отмеченное место</translation>
    </message>
    <message>
        <source>Sets marked location placeholder text</source>
        <translation>Задаёт подсказку отмеченного места</translation>
    </message>
    <message>
        <source>user location marker</source>
        <translation>маркер местоположения пользователя</translation>
    </message>
    <message>
        <source>Enable to show user location marker if geolocation is enabled</source>
        <translation>Включите, чтобы показывать маркер местоположения пользователя при включённой геолокации</translation>
    </message>
    <message>
        <source>open user location</source>
        <translation>открыть местоположение пользователя</translation>
    </message>
    <message>
        <source>Enable to open map with user location if geolocation is enabled, start lat and start lng will be ignored</source>
        <translation>Включите, чтобы открывать карту на местоположении пользователя при включённой геолокации; начальные широта и долгота не учитываются</translation>
    </message>
    <message>
        <source>current latitude</source>
        <translation>текущая широта</translation>
    </message>
    <message>
        <source>Gets current latitude coordinates</source>
        <translation>Возвращает текущую широту</translation>
    </message>
    <message>
        <source>current longitude</source>
        <translation>текущая долгота</translation>
    </message>
    <message>
        <source>Gets current longitude coordinates</source>
        <translation>Возвращает текущую долготу</translation>
    </message>
    <message>
        <source>map location address</source>
        <translation>адрес места на карте</translation>
    </message>
    <message>
        <source>map location country</source>
        <translation>страна места на карте</translation>
    </message>
    <message>
        <source>map location country code</source>
        <translation>код страны места на карте</translation>
    </message>
    <message>
        <source>map location city</source>
        <translation>город места на карте</translation>
    </message>
    <message>
        <source>map location city address</source>
        <translation>адрес в городе места на карте</translation>
    </message>
    <message>
        <source>map location google place</source>
        <translation>место Google на карте</translation>
    </message>
    <message>
        <source>map location global code</source>
        <translation>глобальный код места на карте</translation>
    </message>
    <message>
        <source>map location phone</source>
        <translation>телефон места на карте</translation>
    </message>
    <message>
        <source>map location website</source>
        <translation>сайт места на карте</translation>
    </message>
    <message>
        <source>map location timezone</source>
        <translation>часовой пояс места на карте</translation>
    </message>
    <message>
        <source>places list</source>
        <translation>список мест</translation>
    </message>
    <message>
        <source>found places list</source>
        <translation>список найденных мест</translation>
    </message>
    <message>
        <source>found place index</source>
        <translation>индекс найденного места</translation>
    </message>
    <message>
        <source>selected place</source>
        <translation>выбранное место</translation>
    </message>
    <message>
        <source>user location latitude</source>
        <translation>широта пользователя</translation>
    </message>
    <message>
        <source>user location longitude</source>
        <translation>долгота пользователя</translation>
    </message>
    <message>
        <source>user location address</source>
        <translation>адрес пользователя</translation>
    </message>
    <message>
        <source>user location country</source>
        <translation>страна пользователя</translation>
    </message>
    <message>
        <source>user location country code</source>
        <translation>код страны пользователя</translation>
    </message>
    <message>
        <source>user location city</source>
        <translation>город пользователя</translation>
    </message>
    <message>
        <source>user location city address</source>
        <translation>адрес пользователя в городе</translation>
    </message>
    <message>
        <source>user location google place</source>
        <translation>место Google пользователя</translation>
    </message>
    <message>
        <source>user location global code</source>
        <translation>глобальный код места пользователя</translation>
    </message>
    <message>
        <source>user location timezone</source>
        <translation>часовой пояс пользователя</translation>
    </message>
    <message>
        <source>user location fine</source>
        <translation>точное местоположение пользователя</translation>
    </message>
    <message>
        <source>current video</source>
        <translation>текущее видео</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Current video file name</source>
        <translation>Имя файла текущего видео</translation>
    </message>
    <message>
        <source>Sets video fill mode</source>
        <translation>Задаёт режим заполнения видео</translation>
    </message>
    <message>
        <source>muted</source>
        <translation>без звука</translation>
    </message>
    <message>
        <source>Mute sound of video</source>
        <translation>Выключить звук видео</translation>
    </message>
    <message>
        <source>Index video</source>
        <translation>Индекс видео</translation>
    </message>
    <message>
        <source>Image fill mode</source>
        <translation>Режим заполнения изображения</translation>
    </message>
    <message>
        <source>frame rate</source>
        <translation>частота кадров</translation>
    </message>
    <message>
        <source>Playback speed in frames per second</source>
        <translation>Скорость воспроизведения в кадрах в секунду</translation>
    </message>
    <message>
        <source>loops</source>
        <translation>повторы</translation>
    </message>
    <message>
        <source>Number of loops the player will repeat. 0 - repeats the animation continuously</source>
        <translation>Число повторов воспроизведения. 0 — повторять анимацию бесконечно</translation>
    </message>
    <message>
        <source>inverted</source>
        <translation>обратное направление</translation>
    </message>
    <message>
        <source>Reverse playback</source>
        <translation>Обратное воспроизведение</translation>
    </message>
    <message>
        <source>images</source>
        <translation>изображения</translation>
    </message>
    <message>
        <source>List of the images</source>
        <translation>Список изображений</translation>
    </message>
    <message>
        <source>Lottie width</source>
        <translation>Ширина Lottie</translation>
    </message>
    <message>
        <source>Lottie height</source>
        <translation>Высота Lottie</translation>
    </message>
    <message>
        <source>Lottie fps</source>
        <translation>Кадров в секунду Lottie</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>device id</source>
        <translation>идентификатор устройства</translation>
    </message>
    <message>
        <source>Camera device id</source>
        <translation>Идентификатор камеры</translation>
    </message>
    <message>
        <source>Captured url</source>
        <translation>Адрес снимка</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>Images list</source>
        <translation>Список изображений</translation>
    </message>
    <message>
        <source>Pdf</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Carousel</source>
        <translation>Карусель</translation>
    </message>
    <message>
        <source>Fill mode</source>
        <translation>Режим заполнения</translation>
    </message>
    <message>
        <source>Diorama</source>
        <translation>Диорама</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Фоновое изображение</translation>
    </message>
    <message>
        <source>movable</source>
        <translation>перемещаемый</translation>
    </message>
    <message>
        <source>Allow drag pin</source>
        <translation>Разрешить перетаскивание метки</translation>
    </message>
    <message>
        <source>show labels</source>
        <translation>показывать подписи</translation>
    </message>
    <message>
        <source>Display text description when clicking on pin</source>
        <translation>Показывать описание при нажатии на метку</translation>
    </message>
    <message>
        <source>zoom pins</source>
        <translation>масштабировать метки</translation>
    </message>
    <message>
        <source>Zoom pins</source>
        <translation>Масштабировать метки</translation>
    </message>
    <message>
        <source>pin height</source>
        <translation>высота метки</translation>
    </message>
    <message>
        <source>Pin size</source>
        <translation>Размер метки</translation>
    </message>
    <message>
        <source>invisible pins</source>
        <translation>невидимые метки</translation>
    </message>
    <message>
        <source>Hide buttons but handle clicks</source>
        <translation>Скрыть кнопки, но обрабатывать нажатия</translation>
    </message>
    <message>
        <source>image</source>
        <translation>изображение</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Маска</translation>
    </message>
    <message>
        <source>Mask image</source>
        <translation>Изображение маски</translation>
    </message>
    <message>
        <source>width</source>
        <translation>ширина</translation>
    </message>
    <message>
        <source>Mask width</source>
        <translation>Ширина маски</translation>
    </message>
    <message>
        <source>height</source>
        <translation>высота</translation>
    </message>
    <message>
        <source>Mask height</source>
        <translation>Высота маски</translation>
    </message>
    <message>
        <source>border</source>
        <translation>рамка</translation>
    </message>
    <message>
        <source>Mask border size</source>
        <translation>Толщина рамки маски</translation>
    </message>
    <message>
        <source>Mask radius</source>
        <translation>Радиус маски</translation>
    </message>
    <message>
        <source>current index</source>
        <translation>текущий индекс</translation>
    </message>
    <message>
        <source>Current label index</source>
        <translation>Индекс текущей подписи</translation>
    </message>
    <message>
        <source>Image width</source>
        <translation>Ширина изображения</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Высота изображения</translation>
    </message>
    <message>
        <source>model</source>
        <translation>модель</translation>
    </message>
    <message>
        <source>3d</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Sets model file</source>
        <translation>Задаёт файл модели</translation>
    </message>
    <message>
        <source>diffuse</source>
        <translation>диффузная текстура</translation>
    </message>
    <message>
        <source>Sets diffuse texture image</source>
        <translation>Задаёт изображение диффузной текстуры</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>карта нормалей</translation>
    </message>
    <message>
        <source>Sets normal map texture image</source>
        <translation>Задаёт изображение карты нормалей</translation>
    </message>
    <message>
        <source>specular</source>
        <translation>зеркальная текстура</translation>
    </message>
    <message>
        <source>Sets specular texture image</source>
        <translation>Задаёт изображение зеркальной текстуры</translation>
    </message>
    <message>
        <source>light intensity</source>
        <translation>интенсивность света</translation>
    </message>
    <message>
        <source>Sets light intensity</source>
        <translation>Задаёт интенсивность света</translation>
    </message>
    <message>
        <source>ambient</source>
        <translation>окружающий свет</translation>
    </message>
    <message>
        <source>Sets ambient color</source>
        <translation>Задаёт цвет окружающего света</translation>
    </message>
    <message>
        <source>x rotation</source>
        <translation>поворот по x</translation>
    </message>
    <message>
        <source>Sets camera x rotation</source>
        <translation>Задаёт поворот камеры по x</translation>
    </message>
    <message>
        <source>y rotation</source>
        <translation>поворот по y</translation>
    </message>
    <message>
        <source>Sets camera y rotation</source>
        <translation>Задаёт поворот камеры по y</translation>
    </message>
    <message>
        <source>z rotation</source>
        <translation>поворот по z</translation>
    </message>
    <message>
        <source>Sets camera z rotation</source>
        <translation>Задаёт поворот камеры по z</translation>
    </message>
    <message>
        <source>lock x rotate</source>
        <translation>запретить поворот по x</translation>
    </message>
    <message>
        <source>Enable to lock x rotation while dragging</source>
        <translation>Включите, чтобы запретить поворот по x при перетаскивании</translation>
    </message>
    <message>
        <source>lock y rotate</source>
        <translation>запретить поворот по y</translation>
    </message>
    <message>
        <source>Enable to lock y rotation while dragging</source>
        <translation>Включите, чтобы запретить поворот по y при перетаскивании</translation>
    </message>
    <message>
        <source>lock z rotate</source>
        <translation>запретить поворот по z</translation>
    </message>
    <message>
        <source>Enable to lock z rotation while dragging</source>
        <translation>Включите, чтобы запретить поворот по z при перетаскивании</translation>
    </message>
    <message>
        <source>x position</source>
        <translation>позиция по x</translation>
    </message>
    <message>
        <source>Sets camera x position</source>
        <translation>Задаёт позицию камеры по x</translation>
    </message>
    <message>
        <source>y position</source>
        <translation>позиция по y</translation>
    </message>
    <message>
        <source>Sets camera y position</source>
        <translation>Задаёт позицию камеры по y</translation>
    </message>
    <message>
        <source>z position</source>
        <translation>позиция по z</translation>
    </message>
    <message>
        <source>Sets camera z position</source>
        <translation>Задаёт позицию камеры по z</translation>
    </message>
    <message>
        <source>lock x position</source>
        <translation>закрепить позицию по x</translation>
    </message>
    <message>
        <source>Enable to lock x position while dragging</source>
        <translation>Включите, чтобы закрепить позицию по x при перетаскивании</translation>
    </message>
    <message>
        <source>lock y position</source>
        <translation>закрепить позицию по y</translation>
    </message>
    <message>
        <source>Enable to lock y position while dragging</source>
        <translation>Включите, чтобы закрепить позицию по y при перетаскивании</translation>
    </message>
    <message>
        <source>lock z position</source>
        <translation>закрепить позицию по z</translation>
    </message>
    <message>
        <source>Enable to lock z position while dragging</source>
        <translation>Включите, чтобы закрепить позицию по z при перетаскивании</translation>
    </message>
    <message>
        <source>x center</source>
        <translation>центр по x</translation>
    </message>
    <message>
        <source>Sets view center x of the camera</source>
        <translation>Задаёт центр обзора камеры по x</translation>
    </message>
    <message>
        <source>y center</source>
        <translation>центр по y</translation>
    </message>
    <message>
        <source>Sets view center y of the camera</source>
        <translation>Задаёт центр обзора камеры по y</translation>
    </message>
    <message>
        <source>z center</source>
        <translation>центр по z</translation>
    </message>
    <message>
        <source>Sets view center z of the camera</source>
        <translation>Задаёт центр обзора камеры по z</translation>
    </message>
    <message>
        <source>fov</source>
        <translation>угол обзора</translation>
    </message>
    <message>
        <source>Sets field of view of the camera in degrees</source>
        <translation>Задаёт угол обзора камеры в градусах</translation>
    </message>
    <message>
        <source>auto rotation</source>
        <translation>автоповорот</translation>
    </message>
    <message>
        <source>Sets camera auto rotation speed</source>
        <translation>Задаёт скорость автоповорота камеры</translation>
    </message>
    <message>
        <source>x auto rotation</source>
        <translation>автоповорот по x</translation>
    </message>
    <message>
        <source>Enable x rotation for auto rotate</source>
        <translation>Включить поворот по x при автоповороте</translation>
    </message>
    <message>
        <source>y auto rotation</source>
        <translation>автоповорот по y</translation>
    </message>
    <message>
        <source>Enable y rotation for auto rotate</source>
        <translation>Включить поворот по y при автоповороте</translation>
    </message>
    <message>
        <source>z auto rotation</source>
        <translation>автоповорот по z</translation>
    </message>
    <message>
        <source>Enable z rotation for auto rotate</source>
        <translation>Включить поворот по z при автоповороте</translation>
    </message>
    <message>
        <source>back face</source>
        <translation>обратная сторона</translation>
    </message>
    <message>
        <source>Enable back-face culling</source>
        <translation>Включить отсечение обратных граней</translation>
    </message>
    <message>
        <source>blending</source>
        <translation>смешивание</translation>
    </message>
    <message>
        <source>Enable texture blending</source>
        <translation>Включить смешивание текстур</translation>
    </message>
    <message>
        <source>type</source>
        <translation>тип</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Диаграммы</translation>
    </message>
    <message>
        <source>Chart type</source>
        <translation>Тип диаграммы</translation>
    </message>
    <message>
        <source>legend position</source>
        <translation>положение легенды</translation>
    </message>
    <message>
        <source>Legend position on chart</source>
        <translation>Положение легенды на диаграмме</translation>
    </message>
    <message>
        <source>show legend</source>
        <translation>показывать легенду</translation>
    </message>
    <message>
        <source>Display chart legend</source>
        <translation>Показывать легенду диаграммы</translation>
    </message>
    <message>
        <source>Chart line width</source>
        <translation>Толщина линии диаграммы</translation>
    </message>
    <message>
        <source>hole size</source>
        <translation>размер отверстия</translation>
    </message>
    <message>
        <source>Sets hole size</source>
        <translation>Задаёт размер отверстия</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>угол</translation>
    </message>
    <message>
        <source>Sets angle</source>
        <translation>Задаёт угол</translation>
    </message>
    <message>
        <source>y axis</source>
        <translation>ось y</translation>
    </message>
    <message>
        <source>Display y axis</source>
        <translation>Показывать ось y</translation>
    </message>
    <message>
        <source>x axis</source>
        <translation>ось x</translation>
    </message>
    <message>
        <source>Display x axis</source>
        <translation>Показывать ось x</translation>
    </message>
    <message>
        <source>y labels</source>
        <translation>метки по y</translation>
    </message>
    <message>
        <source>Display y labels</source>
        <translation>Показывать метки по y</translation>
    </message>
    <message>
        <source>x labels</source>
        <translation>метки по x</translation>
    </message>
    <message>
        <source>Display x labels</source>
        <translation>Показывать метки по x</translation>
    </message>
    <message>
        <source>y grid</source>
        <translation>сетка по y</translation>
    </message>
    <message>
        <source>Display y grid</source>
        <translation>Показывать сетку по y</translation>
    </message>
    <message>
        <source>x grid</source>
        <translation>сетка по x</translation>
    </message>
    <message>
        <source>Display x grid</source>
        <translation>Показывать сетку по x</translation>
    </message>
    <message>
        <source>label size</source>
        <translation>размер подписи</translation>
    </message>
    <message>
        <source>Sets label size</source>
        <translation>Задаёт размер подписи</translation>
    </message>
    <message>
        <source>current row id</source>
        <translation>id текущей строки</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Current row id</source>
        <translation>Id текущей строки</translation>
    </message>
    <message>
        <source>current firebase row id</source>
        <translation>id текущей строки Firebase</translation>
    </message>
    <message>
        <source>Current firebase id</source>
        <translation>Текущий id Firebase</translation>
    </message>
    <message>
        <source>Selected item index</source>
        <translation>Индекс выбранного элемента</translation>
    </message>
    <message>
        <source>has selection</source>
        <translation>есть выделение</translation>
    </message>
    <message>
        <source>Gets true if the list contains any selection, otherwise returns false</source>
        <translation>Возвращает истину, если в списке что-то выделено, иначе ложь</translation>
    </message>
    <message>
        <source>row string</source>
        <translation>строка в тексте</translation>
    </message>
    <message>
        <source>row json</source>
        <translation>строка в json</translation>
    </message>
    <message>
        <source>column string</source>
        <translation>колонка в тексте</translation>
    </message>
    <message>
        <source>scroll direction</source>
        <translation>направление прокрутки</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>компоновка</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Компоновка</translation>
    </message>
    <message>
        <source>Determines which layout type to use. Possible values are: List or Path</source>
        <translation>Определяет тип компоновки: список или путь</translation>
    </message>
    <message>
        <source>Scroll vertically or horizontally, if data does not fit on one screen</source>
        <translation>Прокрутка по вертикали или горизонтали, если данные не помещаются на один экран</translation>
    </message>
    <message>
        <source>group</source>
        <translation>группа</translation>
    </message>
    <message>
        <source>Connected group</source>
        <translation>Связанная группа</translation>
    </message>
    <message>
        <source>selected group</source>
        <translation>выбранная группа</translation>
    </message>
    <message>
        <source>Connected selected group</source>
        <translation>Связанная выбранная группа</translation>
    </message>
    <message>
        <source>Scroll through one item at a time (for List style only)</source>
        <translation>Прокручивать по одному элементу (только для стиля «Список»)</translation>
    </message>
    <message>
        <source>cache</source>
        <translation>кэш</translation>
    </message>
    <message>
        <source>Enable to cache items</source>
        <translation>Включите, чтобы кэшировать элементы</translation>
    </message>
    <message>
        <source>autorepaint</source>
        <translation>автоперерисовка</translation>
    </message>
    <message>
        <source>Repaint table automatically on data changed</source>
        <translation>Перерисовывать таблицу при изменении данных</translation>
    </message>
    <message>
        <source>auto index</source>
        <translation>автоиндекс</translation>
    </message>
    <message>
        <source>Update selected index automatically on row clicked</source>
        <translation>Обновлять выбранный индекс при нажатии на строку</translation>
    </message>
    <message>
        <source>instance count</source>
        <translation>число экземпляров</translation>
    </message>
    <message>
        <source>Number of instances to be created</source>
        <translation>Число создаваемых экземпляров</translation>
    </message>
    <message>
        <source>deselect on delete</source>
        <translation>снимать выделение при удалении</translation>
    </message>
    <message>
        <source>Deselect item when it was deleted</source>
        <translation>Снимать выделение с удалённого элемента</translation>
    </message>
    <message>
        <source>scroll on clear</source>
        <translation>прокручивать при очистке</translation>
    </message>
    <message>
        <source>Scroll to top on clear selection</source>
        <translation>Прокручивать в начало при снятии выделения</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>строки</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Number of rows in the Grid layout</source>
        <translation>Число строк в компоновке «Сетка»</translation>
    </message>
    <message>
        <source>cols</source>
        <translation>колонки</translation>
    </message>
    <message>
        <source>Number of columns in the Grid layout</source>
        <translation>Число колонок в компоновке «Сетка»</translation>
    </message>
    <message>
        <source>visible items</source>
        <translation>видимые элементы</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Number of visible elements</source>
        <translation>Число видимых элементов</translation>
    </message>
    <message>
        <source>item width</source>
        <translation>ширина элемента</translation>
    </message>
    <message>
        <source>Item width</source>
        <translation>Ширина элемента</translation>
    </message>
    <message>
        <source>item height</source>
        <translation>высота элемента</translation>
    </message>
    <message>
        <source>Item height</source>
        <translation>Высота элемента</translation>
    </message>
    <message>
        <source>table path delegate enable</source>
        <translation>включить путь таблицы</translation>
    </message>
    <message>
        <source>Table path delegate enable</source>
        <translation>Включить путь таблицы</translation>
    </message>
    <message>
        <source>table path delegate</source>
        <translation>путь таблицы</translation>
    </message>
    <message>
        <source>Table path delegate</source>
        <translation>Путь таблицы</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>vertical padding</source>
        <translation>вертикальное поле</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Ячейка</translation>
    </message>
    <message>
        <source>item spacing</source>
        <translation>интервал между элементами</translation>
    </message>
    <message>
        <source>item radius</source>
        <translation>радиус элемента</translation>
    </message>
    <message>
        <source>item color</source>
        <translation>цвет элемента</translation>
    </message>
    <message>
        <source>selected color</source>
        <translation>цвет выбранного</translation>
    </message>
    <message>
        <source>selected font color</source>
        <translation>цвет шрифта выбранного</translation>
    </message>
    <message>
        <source>inactive color</source>
        <translation>цвет неактивного</translation>
    </message>
    <message>
        <source>inactive font color</source>
        <translation>цвет шрифта неактивного</translation>
    </message>
    <message>
        <source>horizontal padding</source>
        <translation>горизонтальное поле</translation>
    </message>
    <message>
        <source>item border</source>
        <translation>рамка элемента</translation>
    </message>
    <message>
        <source>item icon</source>
        <translation>значок элемента</translation>
    </message>
    <message>
        <source>animation</source>
        <translation>анимация</translation>
    </message>
    <message>
        <source>Animation style</source>
        <translation>Стиль анимации</translation>
    </message>
    <message>
        <source>animation scale</source>
        <translation>масштаб анимации</translation>
    </message>
    <message>
        <source>Animation scale</source>
        <translation>Масштаб анимации</translation>
    </message>
    <message>
        <source>animation delay</source>
        <translation>задержка анимации</translation>
    </message>
    <message>
        <source>Animation delay</source>
        <translation>Задержка анимации</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>current photo</source>
        <translation>текущее фото</translation>
    </message>
    <message>
        <source>text align</source>
        <translation>выравнивание текста</translation>
    </message>
    <message>
        <source>text ratio</source>
        <translation>доля текста</translation>
    </message>
    <message>
        <source>current text</source>
        <translation>текущий текст</translation>
    </message>
    <message>
        <source>template string</source>
        <translation>строка шаблона</translation>
    </message>
    <message>
        <source>Field names enclosed in %%field_name1%% will be replaced with the corresponding table value</source>
        <translation>Имена полей в виде %%field_name1%% заменяются соответствующими значениями таблицы</translation>
    </message>
    <message>
        <source>user id</source>
        <translation>id пользователя</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>date align</source>
        <translation>выравнивание даты</translation>
    </message>
    <message>
        <source>name align</source>
        <translation>выравнивание имени</translation>
    </message>
    <message>
        <source>bubble style</source>
        <translation>стиль облачка</translation>
    </message>
    <message>
        <source>padding</source>
        <translation>поле</translation>
    </message>
    <message>
        <source>photo radius</source>
        <translation>радиус фото</translation>
    </message>
    <message>
        <source>photo scale</source>
        <translation>масштаб фото</translation>
    </message>
    <message>
        <source>message color</source>
        <translation>цвет сообщения</translation>
    </message>
    <message>
        <source>message color me</source>
        <translation>цвет моего сообщения</translation>
    </message>
    <message>
        <source>message font</source>
        <translation>шрифт сообщения</translation>
    </message>
    <message>
        <source>message font me</source>
        <translation>шрифт моего сообщения</translation>
    </message>
    <message>
        <source>name font</source>
        <translation>шрифт имени</translation>
    </message>
    <message>
        <source>name font scale</source>
        <translation>масштаб шрифта имени</translation>
    </message>
    <message>
        <source>date font</source>
        <translation>шрифт даты</translation>
    </message>
    <message>
        <source>date font scale</source>
        <translation>масштаб шрифта даты</translation>
    </message>
    <message>
        <source>date format</source>
        <translation>формат даты</translation>
    </message>
    <message>
        <source>current date</source>
        <translation>текущая дата</translation>
    </message>
    <message>
        <source>current user name</source>
        <translation>имя текущего пользователя</translation>
    </message>
    <message>
        <source>current user id</source>
        <translation>id текущего пользователя</translation>
    </message>
    <message>
        <source>current user photo</source>
        <translation>фото текущего пользователя</translation>
    </message>
    <message>
        <source>current media</source>
        <translation>текущий медиафайл</translation>
    </message>
    <message>
        <source>current media thumb</source>
        <translation>миниатюра текущего медиафайла</translation>
    </message>
    <message>
        <source>Table path percent1</source>
        <translation>Путь таблицы, процент 1</translation>
    </message>
    <message>
        <source>Pathgrid</source>
        <translation>Сетка пути</translation>
    </message>
    <message>
        <source>Table path percent2</source>
        <translation>Путь таблицы, процент 2</translation>
    </message>
    <message>
        <source>Table path percent3</source>
        <translation>Путь таблицы, процент 3</translation>
    </message>
    <message>
        <source>Table p1 x</source>
        <translation>Таблица, т1 x</translation>
    </message>
    <message>
        <source>Table p2 x</source>
        <translation>Таблица, т2 x</translation>
    </message>
    <message>
        <source>Table p3 x</source>
        <translation>Таблица, т3 x</translation>
    </message>
    <message>
        <source>Table p4 x</source>
        <translation>Таблица, т4 x</translation>
    </message>
    <message>
        <source>Table p5 x</source>
        <translation>Таблица, т5 x</translation>
    </message>
    <message>
        <source>Table p1 y</source>
        <translation>Таблица, т1 y</translation>
    </message>
    <message>
        <source>Table p2 y</source>
        <translation>Таблица, т2 y</translation>
    </message>
    <message>
        <source>Table p3 y</source>
        <translation>Таблица, т3 y</translation>
    </message>
    <message>
        <source>Table p4 y</source>
        <translation>Таблица, т4 y</translation>
    </message>
    <message>
        <source>Table p5 y</source>
        <translation>Таблица, т5 y</translation>
    </message>
    <message>
        <source>Table p1 opacity</source>
        <translation>Таблица, т1 непрозрачность</translation>
    </message>
    <message>
        <source>Table p2 opacity</source>
        <translation>Таблица, т2 непрозрачность</translation>
    </message>
    <message>
        <source>Table p3 opacity</source>
        <translation>Таблица, т3 непрозрачность</translation>
    </message>
    <message>
        <source>Table p4 opacity</source>
        <translation>Таблица, т4 непрозрачность</translation>
    </message>
    <message>
        <source>Table p5 opacity</source>
        <translation>Таблица, т5 непрозрачность</translation>
    </message>
    <message>
        <source>Table p1 scale</source>
        <translation>Таблица, т1 масштаб</translation>
    </message>
    <message>
        <source>Table p2 scale</source>
        <translation>Таблица, т2 масштаб</translation>
    </message>
    <message>
        <source>Table p3 scale</source>
        <translation>Таблица, т3 масштаб</translation>
    </message>
    <message>
        <source>Table p4 scale</source>
        <translation>Таблица, т4 масштаб</translation>
    </message>
    <message>
        <source>Table p5 scale</source>
        <translation>Таблица, т5 масштаб</translation>
    </message>
    <message>
        <source>Table p1 order</source>
        <translation>Таблица, т1 порядок</translation>
    </message>
    <message>
        <source>Table p2 order</source>
        <translation>Таблица, т2 порядок</translation>
    </message>
    <message>
        <source>Table p3 order</source>
        <translation>Таблица, т3 порядок</translation>
    </message>
    <message>
        <source>Table p4 order</source>
        <translation>Таблица, т4 порядок</translation>
    </message>
    <message>
        <source>Table p5 order</source>
        <translation>Таблица, т5 порядок</translation>
    </message>
    <message>
        <source>Table p1 z rot</source>
        <translation>Таблица, т1 поворот z</translation>
    </message>
    <message>
        <source>Table p2 z rot</source>
        <translation>Таблица, т2 поворот z</translation>
    </message>
    <message>
        <source>Table p3 z rot</source>
        <translation>Таблица, т3 поворот z</translation>
    </message>
    <message>
        <source>Table p4 z rot</source>
        <translation>Таблица, т4 поворот z</translation>
    </message>
    <message>
        <source>Table p5 z rot</source>
        <translation>Таблица, т5 поворот z</translation>
    </message>
    <message>
        <source>Table p1 y rot</source>
        <translation>Таблица, т1 поворот y</translation>
    </message>
    <message>
        <source>Table p2 y rot</source>
        <translation>Таблица, т2 поворот y</translation>
    </message>
    <message>
        <source>Table p3 y rot</source>
        <translation>Таблица, т3 поворот y</translation>
    </message>
    <message>
        <source>Table p4 y rot</source>
        <translation>Таблица, т4 поворот y</translation>
    </message>
    <message>
        <source>Table p5 y rot</source>
        <translation>Таблица, т5 поворот y</translation>
    </message>
    <message>
        <source>Table p1 x rot</source>
        <translation>Таблица, т1 поворот x</translation>
    </message>
    <message>
        <source>Table p2 x rot</source>
        <translation>Таблица, т2 поворот x</translation>
    </message>
    <message>
        <source>Table p3 x rot</source>
        <translation>Таблица, т3 поворот x</translation>
    </message>
    <message>
        <source>Table p4 x rot</source>
        <translation>Таблица, т4 поворот x</translation>
    </message>
    <message>
        <source>Table p5 x rot</source>
        <translation>Таблица, т5 поворот x</translation>
    </message>
    <message>
        <source>fixed size</source>
        <translation>фиксированный размер</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Элемент</translation>
    </message>
    <message>
        <source>Enable to set individual item size. The Flow composer automatically arranges items by their size, ignoring rows and cols</source>
        <translation>Включите, чтобы задавать размер каждого элемента. Компоновка «Поток» расставляет элементы по их размеру, не учитывая строки и колонки</translation>
    </message>
    <message>
        <source>relative</source>
        <translation>относительно</translation>
    </message>
    <message>
        <source>If enabled, width and height relative to page size, or relative to widget size</source>
        <translation>Если включено, ширина и высота задаются относительно размера страницы, иначе относительно размера виджета</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Form element type</source>
        <translation>Тип элемента формы</translation>
    </message>
    <message>
        <source>checkable</source>
        <translation>с отметкой</translation>
    </message>
    <message>
        <source>Sets whether the button is checkable</source>
        <translation>Задаёт, можно ли отметить кнопку</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>отмечено</translation>
    </message>
    <message>
        <source>Sets checked state</source>
        <translation>Задаёт состояние отметки</translation>
    </message>
    <message>
        <source>label</source>
        <translation>подпись</translation>
    </message>
    <message>
        <source>Form element label</source>
        <translation>Подпись элемента формы</translation>
    </message>
    <message>
        <source>Form element value</source>
        <translation>Значение элемента формы</translation>
    </message>
    <message>
        <source>Current index of Tumbler</source>
        <translation>Текущий индекс барабана</translation>
    </message>
    <message>
        <source>minimum</source>
        <translation>минимум</translation>
    </message>
    <message>
        <source>Slider minimum value</source>
        <translation>Наименьшее значение ползунка</translation>
    </message>
    <message>
        <source>maximum</source>
        <translation>максимум</translation>
    </message>
    <message>
        <source>Slider maximum value</source>
        <translation>Наибольшее значение ползунка</translation>
    </message>
    <message>
        <source>step</source>
        <translation>шаг</translation>
    </message>
    <message>
        <source>Slider value step size</source>
        <translation>Шаг значения ползунка</translation>
    </message>
    <message>
        <source>list</source>
        <translation>список</translation>
    </message>
    <message>
        <source>List of Tumbler labels</source>
        <translation>Список подписей барабана</translation>
    </message>
    <message>
        <source>Tumbler orientation</source>
        <translation>Ориентация барабана</translation>
    </message>
    <message>
        <source>Image for ImageButton element</source>
        <translation>Изображение для кнопки-изображения</translation>
    </message>
    <message>
        <source>selected image</source>
        <translation>выбранное изображение</translation>
    </message>
    <message>
        <source>Selected image for ImageButton element</source>
        <translation>Изображение выбранной кнопки-изображения</translation>
    </message>
    <message>
        <source>exclusive</source>
        <translation>взаимоисключающие</translation>
    </message>
    <message>
        <source>Sets exclusive state</source>
        <translation>Задаёт взаимоисключение</translation>
    </message>
    <message>
        <source>Exclusive helper</source>
        <translation>Помощник взаимоисключения</translation>
    </message>
    <message>
        <source>read only</source>
        <translation>только чтение</translation>
    </message>
    <message>
        <source>Sets read only</source>
        <translation>Задаёт режим только для чтения</translation>
    </message>
    <message>
        <source>select by mouse</source>
        <translation>выделение мышью</translation>
    </message>
    <message>
        <source>Sets select by mouse</source>
        <translation>Задаёт выделение мышью</translation>
    </message>
    <message>
        <source>ok button</source>
        <translation>кнопка ОК</translation>
    </message>
    <message>
        <source>Show button Ok</source>
        <translation>Показывать кнопку ОК</translation>
    </message>
    <message>
        <source>cancel button</source>
        <translation>кнопка Отмена</translation>
    </message>
    <message>
        <source>Show button Cancel</source>
        <translation>Показывать кнопку Отмена</translation>
    </message>
    <message>
        <source>placeholder</source>
        <translation>подсказка в поле</translation>
    </message>
    <message>
        <source>Show hint when the text field is empty</source>
        <translation>Показывать подсказку, когда поле пусто</translation>
    </message>
    <message>
        <source>input hint</source>
        <translation>подсказка ввода</translation>
    </message>
    <message>
        <source>Hints to the input method</source>
        <translation>Подсказки для метода ввода</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>text length</source>
        <translation>длина текста</translation>
    </message>
    <message>
        <source>max text length</source>
        <translation>наибольшая длина текста</translation>
    </message>
    <message>
        <source>Sets maximum permitted length of the text</source>
        <translation>Задаёт наибольшую допустимую длину текста</translation>
    </message>
    <message>
        <source>input mask</source>
        <translation>маска ввода</translation>
    </message>
    <message>
        <source>Examples: 0000-00-00 ISO Date, blanks are space;</source>
        <translation>Примеры: 0000-00-00 — дата ISO, пропуски — пробелы;</translation>
    </message>
    <message>
        <source>data</source>
        <translation>данные</translation>
    </message>
    <message>
        <source>Data of Tumbler values</source>
        <translation>Данные значений барабана</translation>
    </message>
    <message>
        <source>acceptable input</source>
        <translation>допустимый ввод</translation>
    </message>
    <message>
        <source>Gets true if the current text is acceptable to input mask</source>
        <translation>Возвращает истину, если текст соответствует маске ввода</translation>
    </message>
    <message>
        <source>active focus</source>
        <translation>активный фокус</translation>
    </message>
    <message>
        <source>Indicates whether the item has active focus</source>
        <translation>Показывает, есть ли у элемента активный фокус</translation>
    </message>
    <message>
        <source>list label</source>
        <translation>подпись списка</translation>
    </message>
    <message>
        <source>Current label of Tumbler</source>
        <translation>Текущая подпись барабана</translation>
    </message>
    <message>
        <source>list value</source>
        <translation>значение списка</translation>
    </message>
    <message>
        <source>Current value of Tumbler</source>
        <translation>Текущее значение барабана</translation>
    </message>
    <message>
        <source>animate highlight</source>
        <translation>анимировать подсветку</translation>
    </message>
    <message>
        <source>Enable to animate the highlight item</source>
        <translation>Включите, чтобы анимировать подсветку</translation>
    </message>
    <message>
        <source>align</source>
        <translation>выравнивание</translation>
    </message>
    <message>
        <source>Alignment of the list</source>
        <translation>Выравнивание списка</translation>
    </message>
    <message>
        <source>selected date</source>
        <translation>выбранная дата</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <source>Gets selected date, YYYY-MM-DD</source>
        <translation>Возвращает выбранную дату, ГГГГ-ММ-ДД</translation>
    </message>
    <message>
        <source>selected date start</source>
        <translation>начало выбранного периода</translation>
    </message>
    <message>
        <source>Gets selected date start, YYYY-MM-DD</source>
        <translation>Возвращает начало выбранного периода, ГГГГ-ММ-ДД</translation>
    </message>
    <message>
        <source>selected date end</source>
        <translation>конец выбранного периода</translation>
    </message>
    <message>
        <source>Gets selected date end, YYYY-MM-DD</source>
        <translation>Возвращает конец выбранного периода, ГГГГ-ММ-ДД</translation>
    </message>
    <message>
        <source>is date selected</source>
        <translation>дата выбрана</translation>
    </message>
    <message>
        <source>Gets true if date is selected</source>
        <translation>Возвращает истину, если дата выбрана</translation>
    </message>
    <message>
        <source>is interval selected</source>
        <translation>период выбран</translation>
    </message>
    <message>
        <source>Gets true if date interval is selected</source>
        <translation>Возвращает истину, если период выбран</translation>
    </message>
    <message>
        <source>active date list</source>
        <translation>список активных дат</translation>
    </message>
    <message>
        <source>months before</source>
        <translation>месяцев до</translation>
    </message>
    <message>
        <source>Months before today date</source>
        <translation>Месяцев до сегодняшней даты</translation>
    </message>
    <message>
        <source>months after</source>
        <translation>месяцев после</translation>
    </message>
    <message>
        <source>Months after today date</source>
        <translation>Месяцев после сегодняшней даты</translation>
    </message>
    <message>
        <source>fixed interval</source>
        <translation>фиксированный период</translation>
    </message>
    <message>
        <source>Sets date fromat to use for the formatted date property</source>
        <translation>Задаёт формат для свойства «отформатированная дата»</translation>
    </message>
    <message>
        <source>started date</source>
        <translation>дата начала</translation>
    </message>
    <message>
        <source>Sets the calendar start date</source>
        <translation>Задаёт начальную дату календаря</translation>
    </message>
    <message>
        <source>ended date</source>
        <translation>дата окончания</translation>
    </message>
    <message>
        <source>Sets the calendar end date</source>
        <translation>Задаёт конечную дату календаря</translation>
    </message>
    <message>
        <source>allow interval</source>
        <translation>разрешить период</translation>
    </message>
    <message>
        <source>Enable to select the date interval</source>
        <translation>Включите, чтобы выбирать период</translation>
    </message>
    <message>
        <source>Sets calendar orientation</source>
        <translation>Задаёт ориентацию календаря</translation>
    </message>
    <message>
        <source>grid</source>
        <translation>сетка</translation>
    </message>
    <message>
        <source>Display calendar grid</source>
        <translation>Показывать сетку календаря</translation>
    </message>
    <message>
        <source>month</source>
        <translation>месяц</translation>
    </message>
    <message>
        <source>Display month bar</source>
        <translation>Показывать строку месяца</translation>
    </message>
    <message>
        <source>week</source>
        <translation>неделя</translation>
    </message>
    <message>
        <source>Display week numbers</source>
        <translation>Показывать номера недель</translation>
    </message>
    <message>
        <source>day of week</source>
        <translation>день недели</translation>
    </message>
    <message>
        <source>Display day of week</source>
        <translation>Показывать дни недели</translation>
    </message>
    <message>
        <source>round labels</source>
        <translation>круглые подписи</translation>
    </message>
    <message>
        <source>Display round labels</source>
        <translation>Показывать круглые подписи</translation>
    </message>
    <message>
        <source>formatted date</source>
        <translation>отформатированная дата</translation>
    </message>
    <message>
        <source>FormattedDate</source>
        <translation>Формат даты</translation>
    </message>
    <message>
        <source>Gets selected formatted date</source>
        <translation>Возвращает выбранную дату в заданном формате</translation>
    </message>
    <message>
        <source>selected year</source>
        <translation>выбранный год</translation>
    </message>
    <message>
        <source>Gets selected year</source>
        <translation>Возвращает выбранный год</translation>
    </message>
    <message>
        <source>selected month</source>
        <translation>выбранный месяц</translation>
    </message>
    <message>
        <source>Gets selected month</source>
        <translation>Возвращает выбранный месяц</translation>
    </message>
    <message>
        <source>selected day</source>
        <translation>выбранный день</translation>
    </message>
    <message>
        <source>Gets selected day</source>
        <translation>Возвращает выбранный день</translation>
    </message>
    <message>
        <source>selected hour</source>
        <translation>выбранный час</translation>
    </message>
    <message>
        <source>Gets selected hour</source>
        <translation>Возвращает выбранный час</translation>
    </message>
    <message>
        <source>selected minute</source>
        <translation>выбранная минута</translation>
    </message>
    <message>
        <source>Gets selected minute</source>
        <translation>Возвращает выбранную минуту</translation>
    </message>
    <message>
        <source>grid color</source>
        <translation>цвет сетки</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Color of grid lines</source>
        <translation>Цвет линий сетки</translation>
    </message>
    <message>
        <source>color</source>
        <translation>цвет</translation>
    </message>
    <message>
        <source>Color of day</source>
        <translation>Цвет дня</translation>
    </message>
    <message>
        <source>Color of selected day</source>
        <translation>Цвет выбранного дня</translation>
    </message>
    <message>
        <source>Font color of selected day</source>
        <translation>Цвет шрифта выбранного дня</translation>
    </message>
    <message>
        <source>event color</source>
        <translation>цвет события</translation>
    </message>
    <message>
        <source>Color of day with event</source>
        <translation>Цвет дня с событием</translation>
    </message>
    <message>
        <source>event font color</source>
        <translation>цвет шрифта события</translation>
    </message>
    <message>
        <source>Font color of day with event</source>
        <translation>Цвет шрифта дня с событием</translation>
    </message>
    <message>
        <source>Color of day of another month</source>
        <translation>Цвет дня другого месяца</translation>
    </message>
    <message>
        <source>event fill</source>
        <translation>заливка события</translation>
    </message>
    <message>
        <source>record url</source>
        <translation>адрес записи</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Gets saved file name with path and prefix, e.g. file:///C:/Users/work/Music/29.03.2019-13.20.17.wav</source>
        <translation>Возвращает имя сохранённого файла с путём и префиксом, например file:///C:/Users/work/Music/29.03.2019-13.20.17.wav</translation>
    </message>
    <message>
        <source>audio format</source>
        <translation>аудиоформат</translation>
    </message>
    <message>
        <source>Holds the audio codec</source>
        <translation>Содержит аудиокодек</translation>
    </message>
    <message>
        <source>file container</source>
        <translation>контейнер файла</translation>
    </message>
    <message>
        <source>Holds media container format</source>
        <translation>Содержит формат медиаконтейнера</translation>
    </message>
    <message>
        <source>sample rate</source>
        <translation>частота дискретизации</translation>
    </message>
    <message>
        <source>Holds audio sample rate in Hz</source>
        <translation>Содержит частоту дискретизации в Гц</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>каналы</translation>
    </message>
    <message>
        <source>Holds number of audio channels</source>
        <translation>Содержит число аудиоканалов</translation>
    </message>
    <message>
        <source>record state</source>
        <translation>состояние записи</translation>
    </message>
    <message>
        <source>Gets current record state</source>
        <translation>Возвращает текущее состояние записи</translation>
    </message>
    <message>
        <source>elapsed time</source>
        <translation>прошедшее время</translation>
    </message>
    <message>
        <source>Gets elapsed time in format MM:SS, e.g. 0:17</source>
        <translation>Возвращает прошедшее время в формате ММ:СС, например 0:17</translation>
    </message>
    <message>
        <source>record error</source>
        <translation>ошибка записи</translation>
    </message>
    <message>
        <source>Gets string describing the current error state</source>
        <translation>Возвращает описание текущей ошибки</translation>
    </message>
    <message>
        <source>Remove previous</source>
        <translation>Удалять предыдущую</translation>
    </message>
    <message>
        <source>Delete previous record when starting a new record</source>
        <translation>Удалять предыдущую запись при начале новой</translation>
    </message>
    <message>
        <source>component name</source>
        <translation>имя компонента</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>Компонент</translation>
    </message>
    <message>
        <source>component title</source>
        <translation>заголовок компонента</translation>
    </message>
    <message>
        <source>component editable</source>
        <translation>компонент редактируемый</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Status msg</source>
        <translation>Сообщение о состоянии</translation>
    </message>
    <message>
        <source>Error msg</source>
        <translation>Сообщение об ошибке</translation>
    </message>
    <message>
        <source>HttpRequest</source>
        <translation>HTTP-запрос</translation>
    </message>
    <message>
        <source>timeout</source>
        <translation>тайм-аут</translation>
    </message>
    <message>
        <source>save cache</source>
        <translation>сохранять кэш</translation>
    </message>
    <message>
        <source>cache type</source>
        <translation>тип кэша</translation>
    </message>
    <message>
        <source>attachment</source>
        <translation>вложение</translation>
    </message>
    <message>
        <source>content type</source>
        <translation>тип содержимого</translation>
    </message>
    <message>
        <source>header</source>
        <translation>заголовок</translation>
    </message>
    <message>
        <source>Http request user agent</source>
        <translation>Агент пользователя HTTP-запроса</translation>
    </message>
    <message>
        <source>username</source>
        <translation>имя пользователя</translation>
    </message>
    <message>
        <source>password</source>
        <translation>пароль</translation>
    </message>
    <message>
        <source>ssl fingerprint</source>
        <translation>отпечаток SSL</translation>
    </message>
    <message>
        <source>cookies</source>
        <translation>куки</translation>
    </message>
    <message>
        <source>Http progress</source>
        <translation>Прогресс HTTP</translation>
    </message>
    <message>
        <source>Http error</source>
        <translation>Ошибка HTTP</translation>
    </message>
    <message>
        <source>Http status code</source>
        <translation>Код состояния HTTP</translation>
    </message>
    <message>
        <source>Http status type</source>
        <translation>Тип состояния HTTP</translation>
    </message>
    <message>
        <source>Http text</source>
        <translation>Текст HTTP</translation>
    </message>
    <message>
        <source>Http charset</source>
        <translation>Кодировка HTTP</translation>
    </message>
    <message>
        <source>Http body</source>
        <translation>Тело HTTP</translation>
    </message>
    <message>
        <source>Http header</source>
        <translation>Заголовок HTTP</translation>
    </message>
    <message>
        <source>Http ssl fingerprint</source>
        <translation>Отпечаток SSL HTTP</translation>
    </message>
    <message>
        <source>response content type</source>
        <translation>тип содержимого ответа</translation>
    </message>
    <message>
        <source>Http from cache</source>
        <translation>HTTP из кэша</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>VarString</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>String length</source>
        <translation>Длина строки</translation>
    </message>
    <message>
        <source>String empty</source>
        <translation>Строка пуста</translation>
    </message>
    <message>
        <source>Simplify</source>
        <translation>Упростить</translation>
    </message>
    <message>
        <source>Whitespace removed from the start and the end, and that has each sequence of internal whitespace replaced with a single space</source>
        <translation>Пробелы в начале и в конце удалены, а каждая группа пробелов внутри заменена одним пробелом</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>Обрезать</translation>
    </message>
    <message>
        <source>Truncates the string at the given value</source>
        <translation>Обрезает строку до заданной длины</translation>
    </message>
    <message>
        <source>Hash md5</source>
        <translation>Хеш md5</translation>
    </message>
    <message>
        <source>Hash sha1</source>
        <translation>Хеш sha1</translation>
    </message>
    <message>
        <source>Hash sha256</source>
        <translation>Хеш sha256</translation>
    </message>
    <message>
        <source>Hash sha512</source>
        <translation>Хеш sha512</translation>
    </message>
    <message>
        <source>Crypted string</source>
        <translation>Зашифрованная строка</translation>
    </message>
    <message>
        <source>Translated string</source>
        <translation>Переведённая строка</translation>
    </message>
    <message>
        <source>number</source>
        <translation>число</translation>
    </message>
    <message>
        <source>VarNumber</source>
        <translation>Число</translation>
    </message>
    <message>
        <source>integer only</source>
        <translation>только целые</translation>
    </message>
    <message>
        <source>Rounds value to the nearest integer</source>
        <translation>Округляет значение до ближайшего целого</translation>
    </message>
    <message>
        <source>Unsingned only</source>
        <translation>Только неотрицательные</translation>
    </message>
    <message>
        <source>decimals</source>
        <translation>знаки после запятой</translation>
    </message>
    <message>
        <source>Sets how many decimals the number will use</source>
        <translation>Задаёт число знаков после запятой</translation>
    </message>
    <message>
        <source>Integer number</source>
        <translation>Целое число</translation>
    </message>
    <message>
        <source>Is integer</source>
        <translation>Целое</translation>
    </message>
    <message>
        <source>Is double</source>
        <translation>Дробное</translation>
    </message>
    <message>
        <source>Is positive</source>
        <translation>Положительное</translation>
    </message>
    <message>
        <source>Is negative</source>
        <translation>Отрицательное</translation>
    </message>
    <message>
        <source>Boolean value</source>
        <translation>Логическое значение</translation>
    </message>
    <message>
        <source>VarBoolean</source>
        <translation>Логическое</translation>
    </message>
    <message>
        <source>Integer value</source>
        <translation>Целое значение</translation>
    </message>
    <message>
        <source>Init date type</source>
        <translation>Тип начальной даты</translation>
    </message>
    <message>
        <source>VarDate</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Initial date</source>
        <translation>Начальная дата</translation>
    </message>
    <message>
        <source>date</source>
        <translation>дата</translation>
    </message>
    <message>
        <source>Day of the month for the specified date according to local time</source>
        <translation>День месяца заданной даты по местному времени</translation>
    </message>
    <message>
        <source>day</source>
        <translation>день</translation>
    </message>
    <message>
        <source>Day of the week for the specified date according to local time, where 0 represents Sunday</source>
        <translation>День недели заданной даты по местному времени, 0 — воскресенье</translation>
    </message>
    <message>
        <source>fullYear</source>
        <translation>год полностью</translation>
    </message>
    <message>
        <source>year of the specified date according to local time</source>
        <translation>год заданной даты по местному времени</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>часы</translation>
    </message>
    <message>
        <source>hour for the specified date, according to local time</source>
        <translation>час заданной даты по местному времени</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>миллисекунды</translation>
    </message>
    <message>
        <source>milliseconds in the specified date according to local time</source>
        <translation>миллисекунды заданной даты по местному времени</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>минуты</translation>
    </message>
    <message>
        <source>minutes in the specified date according to local time</source>
        <translation>минуты заданной даты по местному времени</translation>
    </message>
    <message>
        <source>month in the specified date according to local time, as a zero-based value, January gives 0</source>
        <translation>месяц заданной даты по местному времени, считая с нуля: январь — 0</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>секунды</translation>
    </message>
    <message>
        <source>seconds in the specified date according to local time</source>
        <translation>секунды заданной даты по местному времени</translation>
    </message>
    <message>
        <source>time</source>
        <translation>время</translation>
    </message>
    <message>
        <source>method returns the number of milliseconds since the Unix Epoch</source>
        <translation>число миллисекунд от начала эпохи Unix</translation>
    </message>
    <message>
        <source>timestamp</source>
        <translation>метка времени</translation>
    </message>
    <message>
        <source>method returns the number of seconds since the Unix Epoch</source>
        <translation>число секунд от начала эпохи Unix</translation>
    </message>
    <message>
        <source>timezoneOffset</source>
        <translation>смещение часового пояса</translation>
    </message>
    <message>
        <source>time zone difference, in minutes, from current locale to UTC</source>
        <translation>разница часовых поясов в минутах между текущей локалью и UTC</translation>
    </message>
    <message>
        <source>dateUTC</source>
        <translation>дата UTC</translation>
    </message>
    <message>
        <source>Day of the month for the specified date according to universal time</source>
        <translation>День месяца заданной даты по всемирному времени</translation>
    </message>
    <message>
        <source>dayUTC</source>
        <translation>день UTC</translation>
    </message>
    <message>
        <source>Day of the week for the specified date according to universal time, where 0 represents Sunday</source>
        <translation>День недели заданной даты по всемирному времени, 0 — воскресенье</translation>
    </message>
    <message>
        <source>fullYearUTC</source>
        <translation>год UTC</translation>
    </message>
    <message>
        <source>year of the specified date according to universal time</source>
        <translation>год заданной даты по всемирному времени</translation>
    </message>
    <message>
        <source>hoursUTC</source>
        <translation>часы UTC</translation>
    </message>
    <message>
        <source>hour for the specified date, according to universal time</source>
        <translation>час заданной даты по всемирному времени</translation>
    </message>
    <message>
        <source>millisecondsUTC</source>
        <translation>миллисекунды UTC</translation>
    </message>
    <message>
        <source>milliseconds in the specified date according to universal time</source>
        <translation>миллисекунды заданной даты по всемирному времени</translation>
    </message>
    <message>
        <source>minutesUTC</source>
        <translation>минуты UTC</translation>
    </message>
    <message>
        <source>minutes in the specified date according to universal time</source>
        <translation>минуты заданной даты по всемирному времени</translation>
    </message>
    <message>
        <source>monthUTC</source>
        <translation>месяц UTC</translation>
    </message>
    <message>
        <source>month in the specified date according to universal time, as a zero-based value, January gives 0</source>
        <translation>месяц заданной даты по всемирному времени, считая с нуля: январь — 0</translation>
    </message>
    <message>
        <source>secondsUTC</source>
        <translation>секунды UTC</translation>
    </message>
    <message>
        <source>seconds in the specified date according to universal time</source>
        <translation>секунды заданной даты по всемирному времени</translation>
    </message>
    <message>
        <source>string representing the specified Date object</source>
        <translation>строковое представление объекта Date</translation>
    </message>
    <message>
        <source>UTCString</source>
        <translation>Строка UTC</translation>
    </message>
    <message>
        <source>string representing the specified Date object using the UTC time zone</source>
        <translation>строковое представление объекта Date в часовом поясе UTC</translation>
    </message>
    <message>
        <source>TimeString</source>
        <translation>Строка времени</translation>
    </message>
    <message>
        <source>time portion of a Date object in human readable form in American English</source>
        <translation>время объекта Date в удобочитаемом виде на американском английском</translation>
    </message>
    <message>
        <source>DateString</source>
        <translation>Строка даты</translation>
    </message>
    <message>
        <source>date portion of a Date object in English, E.g. Thu Jan 01 1970</source>
        <translation>дата объекта Date на английском, например Thu Jan 01 1970</translation>
    </message>
    <message>
        <source>ISOString</source>
        <translation>Строка ISO</translation>
    </message>
    <message>
        <source>string in simplified extended ISO 8601 format, which is always 24 or 27 characters long YYYY-MM-DDTHH:mm:ss.sssZ</source>
        <translation>строка в упрощённом расширенном формате ISO 8601 длиной 24 или 27 символов: YYYY-MM-DDTHH:mm:ss.sssZ</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>string representation of the Date object, e.g. 1975-08-19T23:15:30.000Z</source>
        <translation>строковое представление объекта Date, например 1975-08-19T23:15:30.000Z</translation>
    </message>
    <message>
        <source>LocaleDateString</source>
        <translation>Строка даты по локали</translation>
    </message>
    <message>
        <source>string with a language sensitive representation of the date portion of this date</source>
        <translation>дата в представлении, зависящем от языка</translation>
    </message>
    <message>
        <source>LocaleString</source>
        <translation>Строка по локали</translation>
    </message>
    <message>
        <source>string with a language sensitive representation of this date</source>
        <translation>дата и время в представлении, зависящем от языка</translation>
    </message>
    <message>
        <source>LocaleTimeString</source>
        <translation>Строка времени по локали</translation>
    </message>
    <message>
        <source>string with a language sensitive representation of the time portion of this date</source>
        <translation>время в представлении, зависящем от языка</translation>
    </message>
    <message>
        <source>Error text</source>
        <translation>Текст ошибки</translation>
    </message>
    <message>
        <source>locale</source>
        <translation>локаль</translation>
    </message>
    <message>
        <source>By default current user locale, e.g. en-US, ko-KR.</source>
        <translation>По умолчанию локаль пользователя, например en-US, ko-KR.</translation>
    </message>
    <message>
        <source>formatting options</source>
        <translation>параметры форматирования</translation>
    </message>
    <message>
        <source>Empty date</source>
        <translation>Пустая дата</translation>
    </message>
    <message>
        <source>Valid date</source>
        <translation>Правильная дата</translation>
    </message>
    <message>
        <source>array string</source>
        <translation>массив в строке</translation>
    </message>
    <message>
        <source>VarArray</source>
        <translation>Массив</translation>
    </message>
    <message>
        <source>Comma separated string</source>
        <translation>Строка, разделённая запятыми</translation>
    </message>
    <message>
        <source>Array model</source>
        <translation>Модель массива</translation>
    </message>
    <message>
        <source>Array json</source>
        <translation>Массив в json</translation>
    </message>
    <message>
        <source>Array current value</source>
        <translation>Текущее значение массива</translation>
    </message>
    <message>
        <source>Array fisrt value</source>
        <translation>Первое значение массива</translation>
    </message>
    <message>
        <source>Array last value</source>
        <translation>Последнее значение массива</translation>
    </message>
    <message>
        <source>Array empty</source>
        <translation>Массив пуст</translation>
    </message>
    <message>
        <source>Array length</source>
        <translation>Длина массива</translation>
    </message>
    <message>
        <source>Timer interval</source>
        <translation>Интервал таймера</translation>
    </message>
    <message>
        <source>VarTimer</source>
        <translation>Таймер</translation>
    </message>
    <message>
        <source>Timer repeats</source>
        <translation>Повторы таймера</translation>
    </message>
    <message>
        <source>Timer trigger on start</source>
        <translation>Срабатывание таймера при запуске</translation>
    </message>
    <message>
        <source>identifier</source>
        <translation>идентификатор</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Покупка</translation>
    </message>
    <message>
        <source>The identifier must match the identifier of the product in the Google Play and App Store</source>
        <translation>Идентификатор должен совпадать с идентификатором продукта в Google Play и App Store</translation>
    </message>
    <message>
        <source>product type</source>
        <translation>тип продукта</translation>
    </message>
    <message>
        <source>Consumable can be purchased again, Unlockable can only be purchased once per user</source>
        <translation>Расходуемый продукт можно купить снова, разблокируемый — только один раз на пользователя</translation>
    </message>
    <message>
        <source>Purchase description</source>
        <translation>Описание покупки</translation>
    </message>
    <message>
        <source>Purchase price</source>
        <translation>Цена покупки</translation>
    </message>
    <message>
        <source>Purchase title</source>
        <translation>Название покупки</translation>
    </message>
    <message>
        <source>Purchase registered</source>
        <translation>Покупка зарегистрирована</translation>
    </message>
    <message>
        <source>Purchase restored</source>
        <translation>Покупка восстановлена</translation>
    </message>
    <message>
        <source>Purchase success</source>
        <translation>Покупка успешна</translation>
    </message>
    <message>
        <source>Purchase error</source>
        <translation>Ошибка покупки</translation>
    </message>
    <message>
        <source>Purchase error string</source>
        <translation>Текст ошибки покупки</translation>
    </message>
    <message>
        <source>PdfViewer</source>
        <translation>Просмотр PDF</translation>
    </message>
    <message>
        <source>Pdf file name</source>
        <translation>Имя файла PDF</translation>
    </message>
    <message>
        <source>Page fill mode</source>
        <translation>Режим заполнения страницы</translation>
    </message>
    <message>
        <source>page padding</source>
        <translation>поле страницы</translation>
    </message>
    <message>
        <source>border color</source>
        <translation>цвет рамки</translation>
    </message>
    <message>
        <source>border width</source>
        <translation>толщина рамки</translation>
    </message>
    <message>
        <source>border shadow</source>
        <translation>тень рамки</translation>
    </message>
    <message>
        <source>current page</source>
        <translation>текущая страница</translation>
    </message>
    <message>
        <source>number of pages</source>
        <translation>число страниц</translation>
    </message>
    <message>
        <source>opacity</source>
        <translation>непрозрачность</translation>
    </message>
    <message>
        <source>Sets widget opacity</source>
        <translation>Задаёт непрозрачность виджета</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Sets widget border color</source>
        <translation>Задаёт цвет рамки виджета</translation>
    </message>
    <message>
        <source>Sets widget border width</source>
        <translation>Задаёт толщину рамки виджета</translation>
    </message>
    <message>
        <source>border radius</source>
        <translation>радиус рамки</translation>
    </message>
    <message>
        <source>Sets widget border radius</source>
        <translation>Задаёт радиус рамки виджета</translation>
    </message>
    <message>
        <source>left border width</source>
        <translation>толщина левой рамки</translation>
    </message>
    <message>
        <source>Sets widget left border width</source>
        <translation>Задаёт толщину левой рамки виджета</translation>
    </message>
    <message>
        <source>top border width</source>
        <translation>толщина верхней рамки</translation>
    </message>
    <message>
        <source>Sets widget top border width</source>
        <translation>Задаёт толщину верхней рамки виджета</translation>
    </message>
    <message>
        <source>right border width</source>
        <translation>толщина правой рамки</translation>
    </message>
    <message>
        <source>Sets widget right border width</source>
        <translation>Задаёт толщину правой рамки виджета</translation>
    </message>
    <message>
        <source>bottom border width</source>
        <translation>толщина нижней рамки</translation>
    </message>
    <message>
        <source>Sets widget bottom border width</source>
        <translation>Задаёт толщину нижней рамки виджета</translation>
    </message>
    <message>
        <source>background color</source>
        <translation>цвет фона</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Sets widget background color</source>
        <translation>Задаёт цвет фона виджета</translation>
    </message>
    <message>
        <source>Sets widget background image</source>
        <translation>Задаёт фоновое изображение виджета</translation>
    </message>
    <message>
        <source>background image fill mode</source>
        <translation>режим заполнения фонового изображения</translation>
    </message>
    <message>
        <source>Sets widget background fill mode</source>
        <translation>Задаёт режим заполнения фона виджета</translation>
    </message>
    <message>
        <source>gradient type</source>
        <translation>тип градиента</translation>
    </message>
    <message>
        <source>gradient color end</source>
        <translation>конечный цвет градиента</translation>
    </message>
    <message>
        <source>gradient angle</source>
        <translation>угол градиента</translation>
    </message>
    <message>
        <source>Shadow radius</source>
        <translation>Радиус тени</translation>
    </message>
    <message>
        <source>DropShadow</source>
        <translation>Тень</translation>
    </message>
    <message>
        <source>Sets shadow radius</source>
        <translation>Задаёт радиус тени</translation>
    </message>
    <message>
        <source>Shadow samples</source>
        <translation>Сэмплы тени</translation>
    </message>
    <message>
        <source>Sets shadow samples</source>
        <translation>Задаёт число сэмплов тени</translation>
    </message>
    <message>
        <source>Shadow color</source>
        <translation>Цвет тени</translation>
    </message>
    <message>
        <source>Sets shadow color</source>
        <translation>Задаёт цвет тени</translation>
    </message>
    <message>
        <source>Shadow horizontal offset</source>
        <translation>Горизонтальное смещение тени</translation>
    </message>
    <message>
        <source>Sets shadow horizontal offset</source>
        <translation>Задаёт горизонтальное смещение тени</translation>
    </message>
    <message>
        <source>Shadow vertical offset</source>
        <translation>Вертикальное смещение тени</translation>
    </message>
    <message>
        <source>Sets shadow vertical offset</source>
        <translation>Задаёт вертикальное смещение тени</translation>
    </message>
    <message>
        <source>mask image</source>
        <translation>изображение маски</translation>
    </message>
    <message>
        <source>Sets widget mask image</source>
        <translation>Задаёт изображение маски виджета</translation>
    </message>
    <message>
        <source>mask fill mode</source>
        <translation>режим заполнения маски</translation>
    </message>
    <message>
        <source>Sets widget mask fill mode</source>
        <translation>Задаёт режим заполнения маски виджета</translation>
    </message>
    <message>
        <source>overlay color</source>
        <translation>цвет наложения</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Наложение</translation>
    </message>
    <message>
        <source>Sets widget overlay color</source>
        <translation>Задаёт цвет наложения виджета</translation>
    </message>
    <message>
        <source>overlay image</source>
        <translation>изображение наложения</translation>
    </message>
    <message>
        <source>Sets widget overlay image</source>
        <translation>Задаёт изображение наложения виджета</translation>
    </message>
    <message>
        <source>blend mode</source>
        <translation>режим смешивания</translation>
    </message>
    <message>
        <source>Sets overlay blend mode</source>
        <translation>Задаёт режим смешивания наложения</translation>
    </message>
    <message>
        <source>cached</source>
        <translation>кэшировано</translation>
    </message>
    <message>
        <source>Enable overlay caching to improve the performance</source>
        <translation>Включите кэширование наложения для повышения производительности</translation>
    </message>
    <message>
        <source>overlay fill mode</source>
        <translation>режим заполнения наложения</translation>
    </message>
    <message>
        <source>Sets widget overlay fill mode</source>
        <translation>Задаёт режим заполнения наложения виджета</translation>
    </message>
    <message>
        <source>blur mask</source>
        <translation>маска размытия</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Размытие</translation>
    </message>
    <message>
        <source>Sets widget blur mask image</source>
        <translation>Задаёт изображение маски размытия виджета</translation>
    </message>
    <message>
        <source>blur size</source>
        <translation>размер размытия</translation>
    </message>
    <message>
        <source>Sets widget blur strength</source>
        <translation>Задаёт силу размытия виджета</translation>
    </message>
    <message>
        <source>blur mask fill mode</source>
        <translation>режим заполнения маски размытия</translation>
    </message>
    <message>
        <source>Sets widget blur mask fill mode</source>
        <translation>Задаёт режим заполнения маски размытия виджета</translation>
    </message>
    <message>
        <source>translucent</source>
        <translation>полупрозрачный</translation>
    </message>
    <message>
        <source>Sets translucent background, for Navigation layer only</source>
        <translation>Задаёт полупрозрачный фон, только для слоя навигации</translation>
    </message>
    <message>
        <source>margin left</source>
        <translation>отступ слева</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Отступы</translation>
    </message>
    <message>
        <source>Sets widget margin left</source>
        <translation>Задаёт отступ виджета слева</translation>
    </message>
    <message>
        <source>margin right</source>
        <translation>отступ справа</translation>
    </message>
    <message>
        <source>Sets widget margin right</source>
        <translation>Задаёт отступ виджета справа</translation>
    </message>
    <message>
        <source>margin top</source>
        <translation>отступ сверху</translation>
    </message>
    <message>
        <source>Sets widget margin top</source>
        <translation>Задаёт отступ виджета сверху</translation>
    </message>
    <message>
        <source>margin bottom</source>
        <translation>отступ снизу</translation>
    </message>
    <message>
        <source>Sets widget margin bottom</source>
        <translation>Задаёт отступ виджета снизу</translation>
    </message>
    <message>
        <source>show playback</source>
        <translation>показывать воспроизведение</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Determines when to display playback bar</source>
        <translation>Определяет, когда показывать панель воспроизведения</translation>
    </message>
    <message>
        <source>playback background</source>
        <translation>фон воспроизведения</translation>
    </message>
    <message>
        <source>Sets playback bar background color</source>
        <translation>Задаёт цвет фона панели воспроизведения</translation>
    </message>
    <message>
        <source>controls color</source>
        <translation>цвет элементов управления</translation>
    </message>
    <message>
        <source>Sets playback controls color</source>
        <translation>Задаёт цвет элементов управления воспроизведением</translation>
    </message>
    <message>
        <source>Sets playback bar height</source>
        <translation>Задаёт высоту панели воспроизведения</translation>
    </message>
    <message>
        <source>slider color</source>
        <translation>цвет ползунка</translation>
    </message>
    <message>
        <source>Sets playback bar slider color</source>
        <translation>Задаёт цвет ползунка панели воспроизведения</translation>
    </message>
    <message>
        <source>blurred</source>
        <translation>размыто</translation>
    </message>
    <message>
        <source>Enable playback bar background blurring</source>
        <translation>Включить размытие фона панели воспроизведения</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Элементы управления</translation>
    </message>
    <message>
        <source>Sets element color</source>
        <translation>Задаёт цвет элемента</translation>
    </message>
    <message>
        <source>Sets selected state color</source>
        <translation>Задаёт цвет выбранного состояния</translation>
    </message>
    <message>
        <source>Sets border color</source>
        <translation>Задаёт цвет рамки</translation>
    </message>
    <message>
        <source>selected border color</source>
        <translation>цвет рамки выбранного</translation>
    </message>
    <message>
        <source>Sets selected state border color</source>
        <translation>Задаёт цвет рамки выбранного состояния</translation>
    </message>
    <message>
        <source>border size</source>
        <translation>размер рамки</translation>
    </message>
    <message>
        <source>Sets border size</source>
        <translation>Задаёт толщину рамки</translation>
    </message>
    <message>
        <source>Sets border radius</source>
        <translation>Задаёт радиус рамки</translation>
    </message>
    <message>
        <source>selected font</source>
        <translation>шрифт выбранного</translation>
    </message>
    <message>
        <source>Sets selected state font color</source>
        <translation>Задаёт цвет шрифта выбранного состояния</translation>
    </message>
    <message>
        <source>image position</source>
        <translation>положение изображения</translation>
    </message>
    <message>
        <source>Sets image position relative to the text label</source>
        <translation>Задаёт положение изображения относительно подписи</translation>
    </message>
    <message>
        <source>image align</source>
        <translation>выравнивание изображения</translation>
    </message>
    <message>
        <source>Sets image align</source>
        <translation>Задаёт выравнивание изображения</translation>
    </message>
    <message>
        <source>image size</source>
        <translation>размер изображения</translation>
    </message>
    <message>
        <source>Sets image size relative to the text label</source>
        <translation>Задаёт размер изображения относительно подписи</translation>
    </message>
    <message>
        <source>Sets spacing</source>
        <translation>Задаёт интервал</translation>
    </message>
    <message>
        <source>Slider (or switch) thumb color</source>
        <translation>Цвет бегунка ползунка (или переключателя)</translation>
    </message>
    <message>
        <source>selected slider color</source>
        <translation>цвет выбранного ползунка</translation>
    </message>
    <message>
        <source>Sets selected state slider color</source>
        <translation>Задаёт цвет ползунка в выбранном состоянии</translation>
    </message>
    <message>
        <source>slider size</source>
        <translation>размер ползунка</translation>
    </message>
    <message>
        <source>Sets slider (or switch) track size relative to the thumb size</source>
        <translation>Задаёт размер дорожки ползунка (или переключателя) относительно бегунка</translation>
    </message>
    <message>
        <source>Sets number of visible items in the tumbler</source>
        <translation>Задаёт число видимых элементов барабана</translation>
    </message>
    <message>
        <source>over color</source>
        <translation>цвет при наведении</translation>
    </message>
    <message>
        <source>Sets element color on mouse entered</source>
        <translation>Задаёт цвет элемента при наведении мыши</translation>
    </message>
    <message>
        <source>over border color</source>
        <translation>цвет рамки при наведении</translation>
    </message>
    <message>
        <source>Sets element border color on mouse entered</source>
        <translation>Задаёт цвет рамки элемента при наведении мыши</translation>
    </message>
    <message>
        <source>over font color</source>
        <translation>цвет шрифта при наведении</translation>
    </message>
    <message>
        <source>Sets element font color on mouse entered</source>
        <translation>Задаёт цвет шрифта элемента при наведении мыши</translation>
    </message>
    <message>
        <source>over slider color</source>
        <translation>цвет ползунка при наведении</translation>
    </message>
    <message>
        <source>Sets element slider color on mouse entered</source>
        <translation>Задаёт цвет ползунка элемента при наведении мыши</translation>
    </message>
    <message>
        <source>over control colorize</source>
        <translation>окраска элемента при наведении</translation>
    </message>
    <message>
        <source>Sets over element colorize</source>
        <translation>Задаёт окраску элемента при наведении</translation>
    </message>
    <message>
        <source>control colorize</source>
        <translation>окраска элемента</translation>
    </message>
    <message>
        <source>Sets element colorize</source>
        <translation>Задаёт окраску элемента</translation>
    </message>
    <message>
        <source>selected control colorize</source>
        <translation>окраска выбранного элемента</translation>
    </message>
    <message>
        <source>Sets selected element colorize</source>
        <translation>Задаёт окраску выбранного элемента</translation>
    </message>
    <message>
        <source>show separator</source>
        <translation>показывать разделитель</translation>
    </message>
    <message>
        <source>inner padding</source>
        <translation>внутреннее поле</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Sets page background color</source>
        <translation>Задаёт цвет фона страницы</translation>
    </message>
    <message>
        <source>background image</source>
        <translation>фоновое изображение</translation>
    </message>
    <message>
        <source>Sets page background image</source>
        <translation>Задаёт фоновое изображение страницы</translation>
    </message>
    <message>
        <source>background fill mode</source>
        <translation>режим заполнения фона</translation>
    </message>
    <message>
        <source>Sets page background fill mode</source>
        <translation>Задаёт режим заполнения фона страницы</translation>
    </message>
    <message>
        <source>Sets page overlay image</source>
        <translation>Задаёт изображение наложения страницы</translation>
    </message>
    <message>
        <source>Sets page overlay fill mode</source>
        <translation>Задаёт режим заполнения наложения страницы</translation>
    </message>
    <message>
        <source>enable scrollbar</source>
        <translation>включить полосу прокрутки</translation>
    </message>
    <message>
        <source>Scrollbar</source>
        <translation>Полоса прокрутки</translation>
    </message>
    <message>
        <source>Enable to show scrollbar</source>
        <translation>Включите, чтобы показывать полосу прокрутки</translation>
    </message>
    <message>
        <source>size</source>
        <translation>размер</translation>
    </message>
    <message>
        <source>Sets scrollbar size relative to page size</source>
        <translation>Задаёт размер полосы прокрутки относительно размера страницы</translation>
    </message>
    <message>
        <source>Sets scrollbar radius</source>
        <translation>Задаёт радиус полосы прокрутки</translation>
    </message>
    <message>
        <source>Sets scrollbar background color</source>
        <translation>Задаёт цвет фона полосы прокрутки</translation>
    </message>
    <message>
        <source>Sets scrollbar color</source>
        <translation>Задаёт цвет полосы прокрутки</translation>
    </message>
    <message>
        <source>auto hide</source>
        <translation>автоскрытие</translation>
    </message>
    <message>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <source>Gets item id</source>
        <translation>Возвращает id элемента</translation>
    </message>
    <message>
        <source>title</source>
        <translation>заголовок</translation>
    </message>
    <message>
        <source>Item title</source>
        <translation>Заголовок элемента</translation>
    </message>
    <message>
        <source>qml</source>
        <translation>qml</translation>
    </message>
    <message>
        <source>Gets user qml file name</source>
        <translation>Возвращает имя пользовательского файла QML</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создан</translation>
    </message>
    <message>
        <source>current page title</source>
        <translation>заголовок текущей страницы</translation>
    </message>
    <message>
        <source>current page number</source>
        <translation>номер текущей страницы</translation>
    </message>
    <message>
        <source>Gets current page number</source>
        <translation>Возвращает номер текущей страницы</translation>
    </message>
    <message>
        <source>previous page title</source>
        <translation>заголовок предыдущей страницы</translation>
    </message>
    <message>
        <source>Gets previous page title</source>
        <translation>Возвращает заголовок предыдущей страницы</translation>
    </message>
    <message>
        <source>previous page number</source>
        <translation>номер предыдущей страницы</translation>
    </message>
    <message>
        <source>Gets previous page number</source>
        <translation>Возвращает номер предыдущей страницы</translation>
    </message>
    <message>
        <source>count pages</source>
        <translation>число страниц</translation>
    </message>
    <message>
        <source>Gets count of pages</source>
        <translation>Возвращает число страниц</translation>
    </message>
    <message>
        <source>is page changing</source>
        <translation>страница меняется</translation>
    </message>
    <message>
        <source>Gets true if page animation is in progress</source>
        <translation>Возвращает истину, пока идёт анимация страницы</translation>
    </message>
    <message>
        <source>maximized title</source>
        <translation>заголовок развёрнутого</translation>
    </message>
    <message>
        <source>Gets maximized widget title</source>
        <translation>Возвращает заголовок развёрнутого виджета</translation>
    </message>
    <message>
        <source>inactivity time</source>
        <translation>время бездействия</translation>
    </message>
    <message>
        <source>Gets inactivity time in seconds</source>
        <translation>Возвращает время бездействия в секундах</translation>
    </message>
    <message>
        <source>have maximized item</source>
        <translation>есть развёрнутый элемент</translation>
    </message>
    <message>
        <source>Gets true if there is maximized widget</source>
        <translation>Возвращает истину, если есть развёрнутый виджет</translation>
    </message>
    <message>
        <source>Record active</source>
        <translation>Запись идёт</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Editor width</source>
        <translation>Ширина редактора</translation>
    </message>
    <message>
        <source>Editor height</source>
        <translation>Высота редактора</translation>
    </message>
    <message>
        <source>Datetime</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Gets timestamp (number of seconds since 1970-01-01T00:00:00 Universal Coordinated Time).</source>
        <translation>Возвращает метку времени (число секунд с 1970-01-01T00:00:00 по всемирному координированному времени).</translation>
    </message>
    <message>
        <source>time string</source>
        <translation>строка времени</translation>
    </message>
    <message>
        <source>Gets formatted time HH:MM:SS</source>
        <translation>Возвращает время в формате ЧЧ:ММ:СС</translation>
    </message>
    <message>
        <source>date string</source>
        <translation>строка даты</translation>
    </message>
    <message>
        <source>Gets formatted date YYYY-MM-DD</source>
        <translation>Возвращает дату в формате ГГГГ-ММ-ДД</translation>
    </message>
    <message>
        <source>date time</source>
        <translation>дата и время</translation>
    </message>
    <message>
        <source>Gets formatted datetime YYYY-MM-DD HH:MM:SS</source>
        <translation>Возвращает дату и время в формате ГГГГ-ММ-ДД ЧЧ:ММ:СС</translation>
    </message>
    <message>
        <source>date time UTC</source>
        <translation>дата и время UTC</translation>
    </message>
    <message>
        <source>Gets formatted UTC datetime YYYY-MM-DD HH:MM:SS</source>
        <translation>Возвращает дату и время UTC в формате ГГГГ-ММ-ДД ЧЧ:ММ:СС</translation>
    </message>
    <message>
        <source>Gets current day (1 to 31)</source>
        <translation>Возвращает текущий день (от 1 до 31)</translation>
    </message>
    <message>
        <source>leading zero day</source>
        <translation>день с ведущим нулём</translation>
    </message>
    <message>
        <source>Gets current day with leading zero (01 to 31)</source>
        <translation>Возвращает текущий день с ведущим нулём (от 01 до 31)</translation>
    </message>
    <message>
        <source>Gets current day of the week (1 = Monday to 7 = Sunday)</source>
        <translation>Возвращает текущий день недели (1 — понедельник, 7 — воскресенье)</translation>
    </message>
    <message>
        <source>day of week name</source>
        <translation>название дня недели</translation>
    </message>
    <message>
        <source>Gets current day of the week (Monday to Sunday)</source>
        <translation>Возвращает текущий день недели (от понедельника до воскресенья)</translation>
    </message>
    <message>
        <source>Gets current month (1 to 12)</source>
        <translation>Возвращает текущий месяц (от 1 до 12)</translation>
    </message>
    <message>
        <source>month name</source>
        <translation>название месяца</translation>
    </message>
    <message>
        <source>year</source>
        <translation>год</translation>
    </message>
    <message>
        <source>Gets current year</source>
        <translation>Возвращает текущий год</translation>
    </message>
    <message>
        <source>time zone</source>
        <translation>часовой пояс</translation>
    </message>
    <message>
        <source>Gets time zone id, America/Los_Angeles</source>
        <translation>Возвращает идентификатор часового пояса, например America/Los_Angeles</translation>
    </message>
    <message>
        <source>pressed key</source>
        <translation>нажатая клавиша</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ввод</translation>
    </message>
    <message>
        <source>Gets last pressed key</source>
        <translation>Возвращает последнюю нажатую клавишу</translation>
    </message>
    <message>
        <source>released key</source>
        <translation>отпущенная клавиша</translation>
    </message>
    <message>
        <source>Gets last released key</source>
        <translation>Возвращает последнюю отпущенную клавишу</translation>
    </message>
    <message>
        <source>hold key</source>
        <translation>удерживаемая клавиша</translation>
    </message>
    <message>
        <source>Gets last hold key</source>
        <translation>Возвращает последнюю удерживаемую клавишу</translation>
    </message>
    <message>
        <source>pressed key text</source>
        <translation>текст нажатой клавиши</translation>
    </message>
    <message>
        <source>Gets last pressed key text</source>
        <translation>Возвращает текст последней нажатой клавиши</translation>
    </message>
    <message>
        <source>mouse x</source>
        <translation>мышь x</translation>
    </message>
    <message>
        <source>Gets mouse x position</source>
        <translation>Возвращает позицию мыши по x</translation>
    </message>
    <message>
        <source>mouse y</source>
        <translation>мышь y</translation>
    </message>
    <message>
        <source>Gets mouse y position</source>
        <translation>Возвращает позицию мыши по y</translation>
    </message>
    <message>
        <source>app state</source>
        <translation>состояние приложения</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Gets current state of the application, 0 - Suspended, 1 - Hidden, 2 - Inactive, 3 - Active</source>
        <translation>Возвращает состояние приложения: 0 — приостановлено, 1 — скрыто, 2 — неактивно, 3 — активно</translation>
    </message>
    <message>
        <source>os</source>
        <translation>ОС</translation>
    </message>
    <message>
        <source>Gets name of the operating system</source>
        <translation>Возвращает название операционной системы</translation>
    </message>
    <message>
        <source>os version</source>
        <translation>версия ОС</translation>
    </message>
    <message>
        <source>Gets version of the operating system</source>
        <translation>Возвращает версию операционной системы</translation>
    </message>
    <message>
        <source>tablet</source>
        <translation>планшет</translation>
    </message>
    <message>
        <source>Gets true if device is tablet or false if device is phone</source>
        <translation>Возвращает истину для планшета и ложь для телефона</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>альбомная</translation>
    </message>
    <message>
        <source>Gets true if project orientation is Landscape</source>
        <translation>Возвращает истину при альбомной ориентации проекта</translation>
    </message>
    <message>
        <source>portrait</source>
        <translation>книжная</translation>
    </message>
    <message>
        <source>Gets true if project orientation is Portrait</source>
        <translation>Возвращает истину при книжной ориентации проекта</translation>
    </message>
    <message>
        <source>screen landscape</source>
        <translation>экран в альбомной</translation>
    </message>
    <message>
        <source>Gets true if screen orientation is Landscape</source>
        <translation>Возвращает истину при альбомной ориентации экрана</translation>
    </message>
    <message>
        <source>sensor orientation</source>
        <translation>ориентация по датчику</translation>
    </message>
    <message>
        <source>0 - orientation is unknown, 1 - TopUp, 2 - TopDown, 3 - LeftUp, 4 - RightUp, 5 - FaceUp, 6 - FaceDown</source>
        <translation>0 — ориентация неизвестна, 1 — верхом вверх, 2 — верхом вниз, 3 — левым краем вверх, 4 — правым краем вверх, 5 — экраном вверх, 6 — экраном вниз</translation>
    </message>
    <message>
        <source>pixel ratio</source>
        <translation>плотность пикселей</translation>
    </message>
    <message>
        <source>Screen&apos;s ratio between physical pixels and device-independent pixels</source>
        <translation>Отношение физических пикселей экрана к независимым от устройства</translation>
    </message>
    <message>
        <source>incoming content</source>
        <translation>входящее содержимое</translation>
    </message>
    <message>
        <source>incoming contact name</source>
        <translation>имя входящего контакта</translation>
    </message>
    <message>
        <source>incoming contact phone</source>
        <translation>телефон входящего контакта</translation>
    </message>
    <message>
        <source>incoming url</source>
        <translation>входящий адрес</translation>
    </message>
    <message>
        <source>The system delivers the URL to your app when another app opens a URL containing your custom scheme</source>
        <translation>Система передаёт адрес приложению, когда другое приложение открывает адрес с вашей схемой</translation>
    </message>
    <message>
        <source>push notification title</source>
        <translation>заголовок push-уведомления</translation>
    </message>
    <message>
        <source>push notification body</source>
        <translation>текст push-уведомления</translation>
    </message>
    <message>
        <source>Gets locale (en_US, de_DE, etc.)</source>
        <translation>Возвращает локаль (en_US, de_DE и т. п.)</translation>
    </message>
    <message>
        <source>language</source>
        <translation>язык</translation>
    </message>
    <message>
        <source>Gets language (en, de, etc.)</source>
        <translation>Возвращает язык (en, de и т. п.)</translation>
    </message>
    <message>
        <source>Gets device id</source>
        <translation>Возвращает идентификатор устройства</translation>
    </message>
    <message>
        <source>is online</source>
        <translation>в сети</translation>
    </message>
    <message>
        <source>Check if the internet connection is up</source>
        <translation>Проверяет, есть ли подключение к интернету</translation>
    </message>
    <message>
        <source>dark mode</source>
        <translation>тёмная тема</translation>
    </message>
    <message>
        <source>Gets true if system ui is Dark</source>
        <translation>Возвращает истину, если в системе тёмная тема</translation>
    </message>
    <message>
        <source>dark mode project</source>
        <translation>тёмная тема проекта</translation>
    </message>
    <message>
        <source>overwrite downloaded</source>
        <translation>перезаписывать загруженное</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Overwrite already existing files on download</source>
        <translation>Перезаписывать существующие файлы при загрузке</translation>
    </message>
    <message>
        <source>add extension</source>
        <translation>добавлять расширение</translation>
    </message>
    <message>
        <source>Add file extension to the files which do not have an extension</source>
        <translation>Добавлять расширение файлам без расширения</translation>
    </message>
    <message>
        <source>download status</source>
        <translation>состояние загрузки</translation>
    </message>
    <message>
        <source>Gets download status (1 - progress, 2 - success, 3 - error)</source>
        <translation>Возвращает состояние загрузки (1 — идёт, 2 — успешно, 3 — ошибка)</translation>
    </message>
    <message>
        <source>downloads progress</source>
        <translation>прогресс загрузок</translation>
    </message>
    <message>
        <source>Gets download progress</source>
        <translation>Возвращает прогресс загрузки</translation>
    </message>
    <message>
        <source>downloaded size</source>
        <translation>загруженный размер</translation>
    </message>
    <message>
        <source>Gets downloaded bytes</source>
        <translation>Возвращает число загруженных байт</translation>
    </message>
    <message>
        <source>downloaded total size</source>
        <translation>общий загруженный размер</translation>
    </message>
    <message>
        <source>Gets size of downloaded file</source>
        <translation>Возвращает размер загружаемого файла</translation>
    </message>
    <message>
        <source>download error</source>
        <translation>ошибка загрузки</translation>
    </message>
    <message>
        <source>Gets download error message</source>
        <translation>Возвращает сообщение об ошибке загрузки</translation>
    </message>
    <message>
        <source>downloaded file</source>
        <translation>загруженный файл</translation>
    </message>
    <message>
        <source>Gets last downloaded file</source>
        <translation>Возвращает последний загруженный файл</translation>
    </message>
    <message>
        <source>downloads count</source>
        <translation>число загрузок</translation>
    </message>
    <message>
        <source>Gets number of downloaded files</source>
        <translation>Возвращает число загруженных файлов</translation>
    </message>
    <message>
        <source>Password to exit the exported project</source>
        <translation>Пароль для выхода из экспортированного проекта</translation>
    </message>
    <message>
        <source>Screen width</source>
        <translation>Ширина экрана</translation>
    </message>
    <message>
        <source>Screen height</source>
        <translation>Высота экрана</translation>
    </message>
    <message>
        <source>target device</source>
        <translation>целевое устройство</translation>
    </message>
    <message>
        <source>Main target device is used only for preview purposes</source>
        <translation>Основное целевое устройство используется только для предпросмотра</translation>
    </message>
    <message>
        <source>Screen orientation</source>
        <translation>Ориентация экрана</translation>
    </message>
    <message>
        <source>blur</source>
        <translation>размытие</translation>
    </message>
    <message>
        <source>Blur effect when flipping pages or maximizing widgets</source>
        <translation>Эффект размытия при перелистывании страниц и развёртывании виджетов</translation>
    </message>
    <message>
        <source>cursor</source>
        <translation>курсор</translation>
    </message>
    <message>
        <source>Display cursor</source>
        <translation>Показывать курсор</translation>
    </message>
    <message>
        <source>asynchronous</source>
        <translation>асинхронно</translation>
    </message>
    <message>
        <source>Enable asynchronous loading</source>
        <translation>Включить асинхронную загрузку</translation>
    </message>
    <message>
        <source>load on demand</source>
        <translation>загрузка по требованию</translation>
    </message>
    <message>
        <source>Enable loading on demand</source>
        <translation>Включить загрузку по требованию</translation>
    </message>
    <message>
        <source>page image cache</source>
        <translation>кэш изображений страниц</translation>
    </message>
    <message>
        <source>Enable page image cache</source>
        <translation>Включить кэш изображений страниц</translation>
    </message>
    <message>
        <source>screensaver</source>
        <translation>заставка</translation>
    </message>
    <message>
        <source>Interval for automatic page change when idle</source>
        <translation>Интервал автоматической смены страниц при бездействии</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>громкость</translation>
    </message>
    <message>
        <source>Holds the audio volume from 0 (silence) to 100 (full volume)</source>
        <translation>Содержит громкость от 0 (тишина) до 100 (полная громкость)</translation>
    </message>
    <message>
        <source>Saved time</source>
        <translation>Время сохранения</translation>
    </message>
    <message>
        <source>Saved format</source>
        <translation>Формат сохранения</translation>
    </message>
    <message>
        <source>force asynchronous</source>
        <translation>всегда асинхронно</translation>
    </message>
    <message>
        <source>Force asynchronous loading (experimental)</source>
        <translation>Всегда загружать асинхронно (экспериментально)</translation>
    </message>
    <message>
        <source>force unstyled</source>
        <translation>всегда без стиля</translation>
    </message>
    <message>
        <source>Force unstyled widgets to increase performance</source>
        <translation>Всегда показывать виджеты без стиля для повышения производительности</translation>
    </message>
    <message>
        <source>cache images</source>
        <translation>кэшировать изображения</translation>
    </message>
    <message>
        <source>Enable to cache images</source>
        <translation>Включите, чтобы кэшировать изображения</translation>
    </message>
    <message>
        <source>smooth images</source>
        <translation>сглаживать изображения</translation>
    </message>
    <message>
        <source>Enable to smooth images</source>
        <translation>Включите, чтобы сглаживать изображения</translation>
    </message>
    <message>
        <source>show trail</source>
        <translation>показывать след</translation>
    </message>
    <message>
        <source>Mouse trail</source>
        <translation>След мыши</translation>
    </message>
    <message>
        <source>Display trails from touches or gestures (only for Desktop apps)</source>
        <translation>Показывать след касаний и жестов (только в настольных приложениях)</translation>
    </message>
    <message>
        <source>Trail color</source>
        <translation>Цвет следа</translation>
    </message>
    <message>
        <source>random</source>
        <translation>случайно</translation>
    </message>
    <message>
        <source>Enable random trail color</source>
        <translation>Включить случайный цвет следа</translation>
    </message>
    <message>
        <source>Trail size in pixels</source>
        <translation>Размер следа в пикселях</translation>
    </message>
    <message>
        <source>cache size MB</source>
        <translation>размер кэша, МБ</translation>
    </message>
    <message>
        <source>Sets the maximum size in MB of the disk cache to be size</source>
        <translation>Задаёт наибольший размер дискового кэша в МБ</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Публикация</translation>
    </message>
    <message>
        <source>Defines what happens when the device screen resolution has a different size.</source>
        <translation>Определяет поведение при другом разрешении экрана устройства.</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>вертикально</translation>
    </message>
    <message>
        <source>Vertical alignment</source>
        <translation>Вертикальное выравнивание</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>горизонтально</translation>
    </message>
    <message>
        <source>Horizontal alignment</source>
        <translation>Горизонтальное выравнивание</translation>
    </message>
    <message>
        <source>fullscreen maximize</source>
        <translation>развёртывать на весь экран</translation>
    </message>
    <message>
        <source>Maximize widgets to fullscreen regardless of the fill mode</source>
        <translation>Развёртывать виджеты на весь экран независимо от режима заполнения</translation>
    </message>
    <message>
        <source>fullscreen background</source>
        <translation>фон полноэкранного режима</translation>
    </message>
    <message>
        <source>Fit page background image to fullscreen regardless of the fill mode</source>
        <translation>Растягивать фоновое изображение страницы на весь экран независимо от режима заполнения</translation>
    </message>
    <message>
        <source>scale fonts</source>
        <translation>масштабировать шрифты</translation>
    </message>
    <message>
        <source>Scale fonts</source>
        <translation>Масштабировать шрифты</translation>
    </message>
    <message>
        <source>window type</source>
        <translation>тип окна</translation>
    </message>
    <message>
        <source>Sets window type of exported project. Possible values are: Fullscreen, Maximized or Fixed sized</source>
        <translation>Задаёт тип окна экспортированного проекта: полноэкранное, развёрнутое или фиксированного размера</translation>
    </message>
    <message>
        <source>force project size</source>
        <translation>всегда размер проекта</translation>
    </message>
    <message>
        <source>Enable fullscreen on multiple monitors</source>
        <translation>Включить полноэкранный режим на нескольких мониторах</translation>
    </message>
    <message>
        <source>window title</source>
        <translation>заголовок окна</translation>
    </message>
    <message>
        <source>Sets window title of exported project</source>
        <translation>Задаёт заголовок окна экспортированного проекта</translation>
    </message>
    <message>
        <source>start page</source>
        <translation>начальная страница</translation>
    </message>
    <message>
        <source>Sets start page of exported project</source>
        <translation>Задаёт начальную страницу экспортированного проекта</translation>
    </message>
    <message>
        <source>google analytics</source>
        <translation>Google Analytics</translation>
    </message>
    <message>
        <source>Sets Google Analytics Id (GA_TRACKING_ID)</source>
        <translation>Задаёт идентификатор Google Analytics (GA_TRACKING_ID)</translation>
    </message>
    <message>
        <source>rotate maximized item</source>
        <translation>вращать развёрнутое</translation>
    </message>
    <message>
        <source>Enable to allow rotation of maximized item</source>
        <translation>Включите, чтобы разрешить поворот развёрнутого элемента</translation>
    </message>
    <message>
        <source>video renderer</source>
        <translation>отрисовка видео</translation>
    </message>
    <message>
        <source>Sets video renderer (for Windows only)</source>
        <translation>Задаёт способ отрисовки видео (только для Windows)</translation>
    </message>
    <message>
        <source>Firebase auth signed</source>
        <translation>Вход в Firebase выполнен</translation>
    </message>
    <message>
        <source>Firebase</source>
        <translation>Firebase</translation>
    </message>
    <message>
        <source>Firebase auth error</source>
        <translation>Ошибка входа Firebase</translation>
    </message>
    <message>
        <source>Firebase auth error id</source>
        <translation>Код ошибки входа Firebase</translation>
    </message>
    <message>
        <source>Firebase user id</source>
        <translation>Id пользователя Firebase</translation>
    </message>
    <message>
        <source>Firebase user name</source>
        <translation>Имя пользователя Firebase</translation>
    </message>
    <message>
        <source>Firebase user email</source>
        <translation>Почта пользователя Firebase</translation>
    </message>
    <message>
        <source>Firebase user phone</source>
        <translation>Телефон пользователя Firebase</translation>
    </message>
    <message>
        <source>Firebase user photo</source>
        <translation>Фото пользователя Firebase</translation>
    </message>
    <message>
        <source>Firebase user provider</source>
        <translation>Провайдер пользователя Firebase</translation>
    </message>
    <message>
        <source>Firebase device token</source>
        <translation>Токен устройства Firebase</translation>
    </message>
    <message>
        <source>Firebase storage url</source>
        <translation>Адрес хранилища Firebase</translation>
    </message>
    <message>
        <source>Firebase storage error</source>
        <translation>Ошибка хранилища Firebase</translation>
    </message>
    <message>
        <source>accelerometerX</source>
        <translation>акселерометр X</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Датчики</translation>
    </message>
    <message>
        <source>Accelerometer</source>
        <translation>Акселерометр</translation>
    </message>
    <message>
        <source>Gets acceleration on the X axis</source>
        <translation>Возвращает ускорение по оси X</translation>
    </message>
    <message>
        <source>accelerometerY</source>
        <translation>акселерометр Y</translation>
    </message>
    <message>
        <source>Gets acceleration on the Y axis</source>
        <translation>Возвращает ускорение по оси Y</translation>
    </message>
    <message>
        <source>accelerometerZ</source>
        <translation>акселерометр Z</translation>
    </message>
    <message>
        <source>Gets acceleration on the Z axis</source>
        <translation>Возвращает ускорение по оси Z</translation>
    </message>
    <message>
        <source>Enable accelerometer sensor</source>
        <translation>Включить акселерометр</translation>
    </message>
    <message>
        <source>ambient light</source>
        <translation>освещённость среды</translation>
    </message>
    <message>
        <source>Ambient</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Gets ambient light level</source>
        <translation>Возвращает уровень освещённости среды</translation>
    </message>
    <message>
        <source>ambient temperature</source>
        <translation>температура среды</translation>
    </message>
    <message>
        <source>Gets ambient temperature in degree Celsius</source>
        <translation>Возвращает температуру среды в градусах Цельсия</translation>
    </message>
    <message>
        <source>Light (amb)</source>
        <translation>Свет (среда)</translation>
    </message>
    <message>
        <source>Enable ambient light sensor</source>
        <translation>Включить датчик освещённости среды</translation>
    </message>
    <message>
        <source>Temperature (amb)</source>
        <translation>Температура (среда)</translation>
    </message>
    <message>
        <source>Enable ambient temperature sensor</source>
        <translation>Включить датчик температуры среды</translation>
    </message>
    <message>
        <source>compass azimuth</source>
        <translation>азимут компаса</translation>
    </message>
    <message>
        <source>Compass</source>
        <translation>Компас</translation>
    </message>
    <message>
        <source>Gets azimuth of the device</source>
        <translation>Возвращает азимут устройства</translation>
    </message>
    <message>
        <source>Enable compass sensor</source>
        <translation>Включить компас</translation>
    </message>
    <message>
        <source>gyroscope x</source>
        <translation>гироскоп x</translation>
    </message>
    <message>
        <source>Gyroscope</source>
        <translation>Гироскоп</translation>
    </message>
    <message>
        <source>Gets angular velocity around the x axis</source>
        <translation>Возвращает угловую скорость вокруг оси x</translation>
    </message>
    <message>
        <source>gyroscope y</source>
        <translation>гироскоп y</translation>
    </message>
    <message>
        <source>Gets angular velocity around the y axis</source>
        <translation>Возвращает угловую скорость вокруг оси y</translation>
    </message>
    <message>
        <source>gyroscope z</source>
        <translation>гироскоп z</translation>
    </message>
    <message>
        <source>Gets angular velocity around the z axis</source>
        <translation>Возвращает угловую скорость вокруг оси z</translation>
    </message>
    <message>
        <source>Enable gyroscope sensor</source>
        <translation>Включить гироскоп</translation>
    </message>
    <message>
        <source>light illuminance</source>
        <translation>освещённость</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Свет</translation>
    </message>
    <message>
        <source>Gets light level</source>
        <translation>Возвращает уровень освещённости</translation>
    </message>
    <message>
        <source>Enable light sensor</source>
        <translation>Включить датчик освещённости</translation>
    </message>
    <message>
        <source>magnetometer x</source>
        <translation>магнитометр x</translation>
    </message>
    <message>
        <source>Magnetometer</source>
        <translation>Магнитометр</translation>
    </message>
    <message>
        <source>Gets raw magnetic flux density on the X axis</source>
        <translation>Возвращает необработанную плотность магнитного потока по оси X</translation>
    </message>
    <message>
        <source>magnetometer y</source>
        <translation>магнитометр y</translation>
    </message>
    <message>
        <source>Gets raw magnetic flux density on the Y axis</source>
        <translation>Возвращает необработанную плотность магнитного потока по оси Y</translation>
    </message>
    <message>
        <source>magnetometer z</source>
        <translation>магнитометр z</translation>
    </message>
    <message>
        <source>Gets raw magnetic flux density on the Z axis</source>
        <translation>Возвращает необработанную плотность магнитного потока по оси Z</translation>
    </message>
    <message>
        <source>Enable magnetometer sensor</source>
        <translation>Включить магнитометр</translation>
    </message>
    <message>
        <source>orientation value</source>
        <translation>значение ориентации</translation>
    </message>
    <message>
        <source>Gets orientation of the device&lt;br&gt;0 - The orientation is unknown.&lt;br&gt;1 - The Top edge of the device is pointing up.&lt;br&gt;2 - The Top edge of the device is pointing down.&lt;br&gt;3 - The Left edge of the device is pointing up.&lt;br&gt;4 - The Right edge of the device is pointing up.&lt;br&gt;5 - The Face of the device is pointing up.&lt;br&gt;6 - The Face of the device is pointing down.</source>
        <translation>Возвращает ориентацию устройства&lt;br&gt;0 — ориентация неизвестна.&lt;br&gt;1 — верхний край устройства направлен вверх.&lt;br&gt;2 — верхний край устройства направлен вниз.&lt;br&gt;3 — левый край устройства направлен вверх.&lt;br&gt;4 — правый край устройства направлен вверх.&lt;br&gt;5 — экран устройства направлен вверх.&lt;br&gt;6 — экран устройства направлен вниз.</translation>
    </message>
    <message>
        <source>Enable orientation sensor</source>
        <translation>Включить датчик ориентации</translation>
    </message>
    <message>
        <source>pressure value</source>
        <translation>значение давления</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Давление</translation>
    </message>
    <message>
        <source>Gets atmospheric pressure value in Pascals</source>
        <translation>Возвращает атмосферное давление в паскалях</translation>
    </message>
    <message>
        <source>pressure temperature</source>
        <translation>температура датчика давления</translation>
    </message>
    <message>
        <source>Gets pressure sensor&apos;s temperature value in degrees Celsius</source>
        <translation>Возвращает температуру датчика давления в градусах Цельсия</translation>
    </message>
    <message>
        <source>Enable pressure sensor</source>
        <translation>Включить датчик давления</translation>
    </message>
    <message>
        <source>proximity value</source>
        <translation>значение приближения</translation>
    </message>
    <message>
        <source>Proximity</source>
        <translation>Приближение</translation>
    </message>
    <message>
        <source>Gets value indicating if something is near</source>
        <translation>Возвращает, находится ли что-то рядом</translation>
    </message>
    <message>
        <source>Enable proximity sensor</source>
        <translation>Включить датчик приближения</translation>
    </message>
    <message>
        <source>rotation x</source>
        <translation>вращение x</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Вращение</translation>
    </message>
    <message>
        <source>Gets rotation around the x axis</source>
        <translation>Возвращает вращение вокруг оси x</translation>
    </message>
    <message>
        <source>rotation y</source>
        <translation>вращение y</translation>
    </message>
    <message>
        <source>Gets rotation around the y axis</source>
        <translation>Возвращает вращение вокруг оси y</translation>
    </message>
    <message>
        <source>rotation z</source>
        <translation>вращение z</translation>
    </message>
    <message>
        <source>Gets rotation around the z axis</source>
        <translation>Возвращает вращение вокруг оси z</translation>
    </message>
    <message>
        <source>Enable rotation sensor</source>
        <translation>Включить датчик вращения</translation>
    </message>
    <message>
        <source>tilt rotation x</source>
        <translation>наклон x</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Наклон</translation>
    </message>
    <message>
        <source>Gets amount of tilt on the X axis</source>
        <translation>Возвращает наклон по оси X</translation>
    </message>
    <message>
        <source>tilt rotation y</source>
        <translation>наклон y</translation>
    </message>
    <message>
        <source>Gets amount of tilt on the Y axis</source>
        <translation>Возвращает наклон по оси Y</translation>
    </message>
    <message>
        <source>Enable tilt sensor</source>
        <translation>Включить датчик наклона</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Enable GPS sensor</source>
        <translation>Включить GPS</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>долгота</translation>
    </message>
    <message>
        <source>Gets current longitude</source>
        <translation>Возвращает текущую долготу</translation>
    </message>
    <message>
        <source>latitude</source>
        <translation>широта</translation>
    </message>
    <message>
        <source>Gets current latitude</source>
        <translation>Возвращает текущую широту</translation>
    </message>
    <message>
        <source>altitude</source>
        <translation>высота над уровнем моря</translation>
    </message>
    <message>
        <source>Gets current altitude</source>
        <translation>Возвращает текущую высоту над уровнем моря</translation>
    </message>
    <message>
        <source>direction</source>
        <translation>направление</translation>
    </message>
    <message>
        <source>Gets value of the direction of travel in degrees from true north</source>
        <translation>Возвращает направление движения в градусах от истинного севера</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>скорость</translation>
    </message>
    <message>
        <source>Gets value of speed(m/s)</source>
        <translation>Возвращает скорость (м/с)</translation>
    </message>
    <message>
        <source>vertical speed</source>
        <translation>вертикальная скорость</translation>
    </message>
    <message>
        <source>Gets value of the vertical speed in meters per second(m/s)</source>
        <translation>Возвращает вертикальную скорость в метрах в секунду (м/с)</translation>
    </message>
    <message>
        <source>Gets timestamp when this position was received</source>
        <translation>Возвращает метку времени получения позиции</translation>
    </message>
    <message>
        <source>loaded</source>
        <translation>загружено</translation>
    </message>
    <message>
        <source>Interaction</source>
        <translation>Взаимодействие</translation>
    </message>
    <message>
        <source>Gets property page loaded</source>
        <translation>Возвращает, загружена ли страница</translation>
    </message>
    <message>
        <source>static</source>
        <translation>статичный</translation>
    </message>
    <message>
        <source>Sets static page. Widgets of that page are not deallocated when that page exits</source>
        <translation>Делает страницу статичной: её виджеты не освобождаются при уходе со страницы</translation>
    </message>
    <message>
        <source>soft static</source>
        <translation>мягко статичный</translation>
    </message>
    <message>
        <source>Sets soft static page. Only widget content is deallocated when that page exits.</source>
        <translation>Делает страницу мягко статичной: при уходе со страницы освобождается только содержимое виджетов.</translation>
    </message>
    <message>
        <source>Gets true if there is maximized widget on page</source>
        <translation>Возвращает истину, если на странице есть развёрнутый виджет</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Текущий</translation>
    </message>
    <message>
        <source>True if this page is the current; otherwise false.</source>
        <translation>Истина, если страница текущая, иначе ложь.</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Значок</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Геометрия</translation>
    </message>
    <message>
        <source>Sets x position relative to the page</source>
        <translation>Задаёт позицию по x относительно страницы</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>Sets y position relative to the page</source>
        <translation>Задаёт позицию по y относительно страницы</translation>
    </message>
    <message>
        <source>Sets width relative to the page</source>
        <translation>Задаёт ширину относительно страницы</translation>
    </message>
    <message>
        <source>Sets height relative to the page</source>
        <translation>Задаёт высоту относительно страницы</translation>
    </message>
    <message>
        <source>Fixed width</source>
        <translation>Фиксированная ширина</translation>
    </message>
    <message>
        <source>Enable to fix width</source>
        <translation>Включите, чтобы зафиксировать ширину</translation>
    </message>
    <message>
        <source>Fixed height</source>
        <translation>Фиксированная высота</translation>
    </message>
    <message>
        <source>Enable to fix height</source>
        <translation>Включите, чтобы зафиксировать высоту</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Привязка слева</translation>
    </message>
    <message>
        <source>Enable to left align</source>
        <translation>Включите, чтобы привязать к левому краю</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Привязка справа</translation>
    </message>
    <message>
        <source>Enable to right align</source>
        <translation>Включите, чтобы привязать к правому краю</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>Привязка сверху</translation>
    </message>
    <message>
        <source>Enable to top align</source>
        <translation>Включите, чтобы привязать к верхнему краю</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>Привязка снизу</translation>
    </message>
    <message>
        <source>Enable to bottom align</source>
        <translation>Включите, чтобы привязать к нижнему краю</translation>
    </message>
    <message>
        <source>Margin left</source>
        <translation>Отступ слева</translation>
    </message>
    <message>
        <source>Sets left margin relative to the page</source>
        <translation>Задаёт отступ слева относительно страницы</translation>
    </message>
    <message>
        <source>Margin right</source>
        <translation>Отступ справа</translation>
    </message>
    <message>
        <source>Sets right margin relative to the page</source>
        <translation>Задаёт отступ справа относительно страницы</translation>
    </message>
    <message>
        <source>Margin top</source>
        <translation>Отступ сверху</translation>
    </message>
    <message>
        <source>Sets top margin relative to the page</source>
        <translation>Задаёт отступ сверху относительно страницы</translation>
    </message>
    <message>
        <source>Margin bottom</source>
        <translation>Отступ снизу</translation>
    </message>
    <message>
        <source>Sets bottom margin relative to the page</source>
        <translation>Задаёт отступ снизу относительно страницы</translation>
    </message>
    <message>
        <source>vertically center</source>
        <translation>центр по вертикали</translation>
    </message>
    <message>
        <source>Enable to vertically center item</source>
        <translation>Включите, чтобы центрировать элемент по вертикали</translation>
    </message>
    <message>
        <source>horizontally center</source>
        <translation>центр по горизонтали</translation>
    </message>
    <message>
        <source>Enable to horizontally center item</source>
        <translation>Включите, чтобы центрировать элемент по горизонтали</translation>
    </message>
    <message>
        <source>Fixed width actual</source>
        <translation>Фактическая фиксированная ширина</translation>
    </message>
    <message>
        <source>Fixed height actual</source>
        <translation>Фактическая фиксированная высота</translation>
    </message>
    <message>
        <source>scale</source>
        <translation>масштаб</translation>
    </message>
    <message>
        <source>Sets scale factor</source>
        <translation>Задаёт коэффициент масштаба</translation>
    </message>
    <message>
        <source>zOrder</source>
        <translation>порядок по z</translation>
    </message>
    <message>
        <source>Sets stacking order. By default is 0.</source>
        <translation>Задаёт порядок наложения. По умолчанию 0.</translation>
    </message>
    <message>
        <source>textureX</source>
        <translation>текстура X</translation>
    </message>
    <message>
        <source>Sets texture x offset</source>
        <translation>Задаёт смещение текстуры по x</translation>
    </message>
    <message>
        <source>textureY</source>
        <translation>текстура Y</translation>
    </message>
    <message>
        <source>Sets texture y offset</source>
        <translation>Задаёт смещение текстуры по y</translation>
    </message>
    <message>
        <source>mouseX</source>
        <translation>мышь X</translation>
    </message>
    <message>
        <source>Gets mouse x</source>
        <translation>Возвращает x мыши</translation>
    </message>
    <message>
        <source>mouseY</source>
        <translation>мышь Y</translation>
    </message>
    <message>
        <source>Gets mouse y</source>
        <translation>Возвращает y мыши</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>геометрия</translation>
    </message>
    <message>
        <source>Gets item geometry in format {x,y,width,height}</source>
        <translation>Возвращает геометрию элемента в формате {x,y,width,height}</translation>
    </message>
    <message>
        <source>position</source>
        <translation>позиция</translation>
    </message>
    <message>
        <source>Gets item position in format {x,y}</source>
        <translation>Возвращает позицию элемента в формате {x,y}</translation>
    </message>
    <message>
        <source>center</source>
        <translation>центр</translation>
    </message>
    <message>
        <source>Gets item center in format {x,y}</source>
        <translation>Возвращает центр элемента в формате {x,y}</translation>
    </message>
    <message>
        <source>Gets item size in format {width,height}</source>
        <translation>Возвращает размер элемента в формате {width,height}</translation>
    </message>
    <message>
        <source>Sets rotation in degrees about the x</source>
        <translation>Задаёт поворот в градусах вокруг x</translation>
    </message>
    <message>
        <source>Sets rotation in degrees about the y</source>
        <translation>Задаёт поворот в градусах вокруг y</translation>
    </message>
    <message>
        <source>Sets rotation in degrees about the z</source>
        <translation>Задаёт поворот в градусах вокруг z</translation>
    </message>
    <message>
        <source>x offset</source>
        <translation>смещение по x</translation>
    </message>
    <message>
        <source>Sets origin point offset for x</source>
        <translation>Задаёт смещение точки опоры по x</translation>
    </message>
    <message>
        <source>y offset</source>
        <translation>смещение по y</translation>
    </message>
    <message>
        <source>Sets origin point offset for y</source>
        <translation>Задаёт смещение точки опоры по y</translation>
    </message>
    <message>
        <source>Rotation x origin y</source>
        <translation>Вращение x, центр по y</translation>
    </message>
    <message>
        <source>origin point</source>
        <translation>точка опоры</translation>
    </message>
    <message>
        <source>Sets origin point of the rotation</source>
        <translation>Задаёт точку опоры поворота</translation>
    </message>
    <message>
        <source>maximizable</source>
        <translation>разворачиваемый</translation>
    </message>
    <message>
        <source>Enable maximizing to page on press</source>
        <translation>Разворачивать на страницу при нажатии</translation>
    </message>
    <message>
        <source>interactive</source>
        <translation>интерактивный</translation>
    </message>
    <message>
        <source>Enable user interaction with the widget content</source>
        <translation>Разрешить взаимодействие с содержимым виджета</translation>
    </message>
    <message>
        <source>input</source>
        <translation>ввод</translation>
    </message>
    <message>
        <source>Enable input actions like Press, Click, Double Click</source>
        <translation>Включить действия ввода: нажатие, щелчок, двойной щелчок</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>закреплённый</translation>
    </message>
    <message>
        <source>Disable free widget dragging</source>
        <translation>Запретить свободное перетаскивание виджета</translation>
    </message>
    <message>
        <source>lock size</source>
        <translation>закрепить размер</translation>
    </message>
    <message>
        <source>Enable to lock widget size while dragging</source>
        <translation>Включите, чтобы закрепить размер виджета при перетаскивании</translation>
    </message>
    <message>
        <source>lock ratio</source>
        <translation>закрепить пропорции</translation>
    </message>
    <message>
        <source>Enable to lock widget size ratio while dragging</source>
        <translation>Включите, чтобы закрепить пропорции виджета при перетаскивании</translation>
    </message>
    <message>
        <source>lock width</source>
        <translation>закрепить ширину</translation>
    </message>
    <message>
        <source>Enable to lock widget width while dragging</source>
        <translation>Включите, чтобы закрепить ширину виджета при перетаскивании</translation>
    </message>
    <message>
        <source>lock height</source>
        <translation>закрепить высоту</translation>
    </message>
    <message>
        <source>Enable to lock widget height while dragging</source>
        <translation>Включите, чтобы закрепить высоту виджета при перетаскивании</translation>
    </message>
    <message>
        <source>min scale</source>
        <translation>мин. масштаб</translation>
    </message>
    <message>
        <source>Minimum scale</source>
        <translation>Наименьший масштаб</translation>
    </message>
    <message>
        <source>max scale</source>
        <translation>макс. масштаб</translation>
    </message>
    <message>
        <source>Maximum scale</source>
        <translation>Наибольший масштаб</translation>
    </message>
    <message>
        <source>pinch ratio</source>
        <translation>коэффициент сведения</translation>
    </message>
    <message>
        <source>Pinch ratio</source>
        <translation>Коэффициент сведения</translation>
    </message>
    <message>
        <source>lock rotation</source>
        <translation>запретить поворот</translation>
    </message>
    <message>
        <source>Enable to lock widget rotation while dragging</source>
        <translation>Включите, чтобы запретить поворот виджета при перетаскивании</translation>
    </message>
    <message>
        <source>lock x</source>
        <translation>закрепить x</translation>
    </message>
    <message>
        <source>lock y</source>
        <translation>закрепить y</translation>
    </message>
    <message>
        <source>Disable dynamically load and unload widget</source>
        <translation>Отключить динамическую загрузку и выгрузку виджета</translation>
    </message>
    <message>
        <source>clip</source>
        <translation>обрезка</translation>
    </message>
    <message>
        <source>If clipping is enabled, an item will clip its own painting, as well as the painting of its children, to its bounding rectangle</source>
        <translation>При включённой обрезке элемент обрезает своё изображение и изображение дочерних элементов по своим границам</translation>
    </message>
    <message>
        <source>force style</source>
        <translation>всегда со стилем</translation>
    </message>
    <message>
        <source>Override force styled option in Project Inspector</source>
        <translation>Переопределить параметр «всегда со стилем» в инспекторе проекта</translation>
    </message>
    <message>
        <source>force cache</source>
        <translation>всегда кэшировать</translation>
    </message>
    <message>
        <source>Override cache images option in Project Inspector</source>
        <translation>Переопределить параметр «кэшировать изображения» в инспекторе проекта</translation>
    </message>
    <message>
        <source>force smooth</source>
        <translation>всегда сглаживать</translation>
    </message>
    <message>
        <source>Override smooth images option in Project Inspector</source>
        <translation>Переопределить параметр «сглаживать изображения» в инспекторе проекта</translation>
    </message>
    <message>
        <source>smooth scale</source>
        <translation>плавное масштабирование</translation>
    </message>
    <message>
        <source>Prevents flickering during resize animations. Do not enable for non-animated objects.</source>
        <translation>Устраняет мерцание при анимации размера. Не включайте для объектов без анимации.</translation>
    </message>
    <message>
        <source>full resolution</source>
        <translation>полное разрешение</translation>
    </message>
    <message>
        <source>Force image full resolution. Note that large images can significantly increase memory usage.</source>
        <translation>Всегда использовать полное разрешение изображения. Большие изображения могут заметно увеличить расход памяти.</translation>
    </message>
    <message>
        <source>Retina</source>
        <translation>Retina</translation>
    </message>
    <message>
        <source>Enable retina support</source>
        <translation>Включить поддержку Retina</translation>
    </message>
    <message>
        <source>visible</source>
        <translation>видимый</translation>
    </message>
    <message>
        <source>Sets item visibility</source>
        <translation>Задаёт видимость элемента</translation>
    </message>
    <message>
        <source>maximized</source>
        <translation>развёрнут</translation>
    </message>
    <message>
        <source>Gets true if widget is maximized</source>
        <translation>Возвращает истину, если виджет развёрнут</translation>
    </message>
    <message>
        <source>Size changing</source>
        <translation>Размер меняется</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Во время работы</translation>
    </message>
    <message>
        <source>Is styled</source>
        <translation>Со стилем</translation>
    </message>
    <message>
        <source>Is have scripts</source>
        <translation>Есть сценарии</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>Нажат</translation>
    </message>
    <message>
        <source>Dragged</source>
        <translation>Перетаскивается</translation>
    </message>
    <message>
        <source>Child is selected</source>
        <translation>Дочерний выбран</translation>
    </message>
    <message>
        <source>Child index</source>
        <translation>Индекс дочернего</translation>
    </message>
    <message>
        <source>Layout orientation</source>
        <translation>Ориентация компоновки</translation>
    </message>
    <message>
        <source>grid count</source>
        <translation>число ячеек сетки</translation>
    </message>
    <message>
        <source>relative screen</source>
        <translation>относительно экрана</translation>
    </message>
    <message>
        <source>fit to container</source>
        <translation>по размеру контейнера</translation>
    </message>
    <message>
        <source>only visible</source>
        <translation>только видимые</translation>
    </message>
    <message>
        <source>animate</source>
        <translation>анимировать</translation>
    </message>
    <message>
        <source>current widget title</source>
        <translation>заголовок текущего виджета</translation>
    </message>
    <message>
        <source>child element count</source>
        <translation>число дочерних элементов</translation>
    </message>
    <message>
        <source>Find out how many child elements a Group element has</source>
        <translation>Число дочерних элементов группы</translation>
    </message>
    <message>
        <source>Table instance</source>
        <translation>Экземпляр таблицы</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Прокрутка</translation>
    </message>
    <message>
        <source>Determines whether widgets are retained outside the visible area of the view</source>
        <translation>Определяет, сохраняются ли виджеты вне видимой области</translation>
    </message>
    <message>
        <source>Enable clipping</source>
        <translation>Включить обрезку</translation>
    </message>
    <message>
        <source>dynamic loading</source>
        <translation>динамическая загрузка</translation>
    </message>
    <message>
        <source>Disable to load all widgets at once</source>
        <translation>Отключите, чтобы загружать все виджеты сразу</translation>
    </message>
    <message>
        <source>unload widgets</source>
        <translation>выгружать виджеты</translation>
    </message>
    <message>
        <source>Disable to prevent unloading already loaded widgets</source>
        <translation>Отключите, чтобы не выгружать уже загруженные виджеты</translation>
    </message>
    <message>
        <source>load on scroll stop</source>
        <translation>загружать после прокрутки</translation>
    </message>
    <message>
        <source>Enable to load widgets only on scroll stop</source>
        <translation>Включите, чтобы загружать виджеты только после остановки прокрутки</translation>
    </message>
    <message>
        <source>content x</source>
        <translation>содержимое x</translation>
    </message>
    <message>
        <source>Gets content x position from 0 to 1</source>
        <translation>Возвращает позицию содержимого по x от 0 до 1</translation>
    </message>
    <message>
        <source>content y</source>
        <translation>содержимое y</translation>
    </message>
    <message>
        <source>Gets content y position from 0 to 1</source>
        <translation>Возвращает позицию содержимого по y от 0 до 1</translation>
    </message>
    <message>
        <source>disable v scroll</source>
        <translation>отключить верт. прокрутку</translation>
    </message>
    <message>
        <source>Disable group vertical scroll</source>
        <translation>Отключить вертикальную прокрутку группы</translation>
    </message>
    <message>
        <source>disable h scroll</source>
        <translation>отключить гориз. прокрутку</translation>
    </message>
    <message>
        <source>Disable group horizontal scroll</source>
        <translation>Отключить горизонтальную прокрутку группы</translation>
    </message>
    <message>
        <source>moving</source>
        <translation>движется</translation>
    </message>
    <message>
        <source>Whether the group is currently moving</source>
        <translation>Движется ли группа сейчас</translation>
    </message>
    <message>
        <source>Delegate type</source>
        <translation>Тип виджета</translation>
    </message>
    <message>
        <source>Data source type</source>
        <translation>Тип источника данных</translation>
    </message>
    <message>
        <source>fileName</source>
        <translation>имя файла</translation>
    </message>
    <message>
        <source>Current file name, i.e. `base.wiki` of full path `/home/ulmeth/docs/base.wiki`</source>
        <translation>Имя текущего файла, например `base.wiki` для полного пути `/home/ulmeth/docs/base.wiki`</translation>
    </message>
    <message>
        <source>fullPath</source>
        <translation>полный путь</translation>
    </message>
    <message>
        <source>Current full path to file, i.e. `/home/ulmeth/docs/base.wiki`</source>
        <translation>Полный путь к текущему файлу, например `/home/ulmeth/docs/base.wiki`</translation>
    </message>
    <message>
        <source>fileExtension</source>
        <translation>расширение файла</translation>
    </message>
    <message>
        <source>Current file extension, i.e. `wiki` of full path `/home/ulmeth/docs/base.wiki`</source>
        <translation>Расширение текущего файла, например `wiki` для полного пути `/home/ulmeth/docs/base.wiki`</translation>
    </message>
    <message>
        <source>dirName</source>
        <translation>имя папки</translation>
    </message>
    <message>
        <source>Current dir name, i.e. `/home/ulmeth/docs/` of full path `/home/ulmeth/docs/base.wiki`</source>
        <translation>Имя текущей папки, например `/home/ulmeth/docs/` для полного пути `/home/ulmeth/docs/base.wiki`</translation>
    </message>
    <message>
        <source>Gets property block loaded</source>
        <translation>Возвращает, загружен ли блок</translation>
    </message>
    <message>
        <source>connected table value</source>
        <translation>значение связанной таблицы</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>База данных</translation>
    </message>
    <message>
        <source>connected table index</source>
        <translation>индекс связанной таблицы</translation>
    </message>
    <message>
        <source>connected table row id</source>
        <translation>id строки связанной таблицы</translation>
    </message>
    <message>
        <source>database</source>
        <translation>база данных</translation>
    </message>
    <message>
        <source>Database file name</source>
        <translation>Имя файла базы данных</translation>
    </message>
    <message>
        <source>field index</source>
        <translation>индекс поля</translation>
    </message>
    <message>
        <source>Current field index</source>
        <translation>Индекс текущего поля</translation>
    </message>
    <message>
        <source>field name</source>
        <translation>имя поля</translation>
    </message>
    <message>
        <source>Current field name</source>
        <translation>Имя текущего поля</translation>
    </message>
    <message>
        <source>row index</source>
        <translation>индекс строки</translation>
    </message>
    <message>
        <source>Current row index</source>
        <translation>Индекс текущей строки</translation>
    </message>
    <message>
        <source>rows count</source>
        <translation>число строк</translation>
    </message>
    <message>
        <source>Number of rows in table</source>
        <translation>Число строк в таблице</translation>
    </message>
    <message>
        <source>selected rows count</source>
        <translation>число выбранных строк</translation>
    </message>
    <message>
        <source>Number of selected rows</source>
        <translation>Число выбранных строк</translation>
    </message>
    <message>
        <source>last row index</source>
        <translation>индекс последней строки</translation>
    </message>
    <message>
        <source>Index of last row</source>
        <translation>Индекс последней строки</translation>
    </message>
    <message>
        <source>row id</source>
        <translation>id строки</translation>
    </message>
    <message>
        <source>replacement pattern</source>
        <translation>шаблон замены</translation>
    </message>
    <message>
        <source>sql query</source>
        <translation>SQL-запрос</translation>
    </message>
    <message>
        <source>Sql query</source>
        <translation>SQL-запрос</translation>
    </message>
    <message>
        <source>Parse query id</source>
        <translation>Id запроса Parse</translation>
    </message>
    <message>
        <source>userQuery</source>
        <translation>пользовательский запрос</translation>
    </message>
    <message>
        <source>User sql query</source>
        <translation>Пользовательский SQL-запрос</translation>
    </message>
    <message>
        <source>family</source>
        <translation>семейство</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Font family name</source>
        <translation>Название семейства шрифтов</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Цвет шрифта</translation>
    </message>
    <message>
        <source>underline</source>
        <translation>подчёркнутый</translation>
    </message>
    <message>
        <source>Sets text underline</source>
        <translation>Задаёт подчёркивание текста</translation>
    </message>
    <message>
        <source>italic</source>
        <translation>курсив</translation>
    </message>
    <message>
        <source>Sets text italic</source>
        <translation>Задаёт курсив</translation>
    </message>
    <message>
        <source>weight</source>
        <translation>насыщенность</translation>
    </message>
    <message>
        <source>Sets font weight</source>
        <translation>Задаёт насыщенность шрифта</translation>
    </message>
    <message>
        <source>capitalization</source>
        <translation>регистр</translation>
    </message>
    <message>
        <source>Sets capitalization for text</source>
        <translation>Задаёт регистр текста</translation>
    </message>
    <message>
        <source>letterspacing</source>
        <translation>межбуквенный интервал</translation>
    </message>
    <message>
        <source>Spacing between individual letters</source>
        <translation>Интервал между буквами</translation>
    </message>
    <message>
        <source>Horizontal alignment of text</source>
        <translation>Горизонтальное выравнивание текста</translation>
    </message>
    <message>
        <source>Vertical alignment of text</source>
        <translation>Вертикальное выравнивание текста</translation>
    </message>
    <message>
        <source>wrap</source>
        <translation>перенос</translation>
    </message>
    <message>
        <source>Wrap text to the widget&apos;s width</source>
        <translation>Переносить текст по ширине виджета</translation>
    </message>
    <message>
        <source>line height mode</source>
        <translation>режим высоты строки</translation>
    </message>
    <message>
        <source>Determines how the line height is specified, proportional to the line or fixed</source>
        <translation>Определяет, как задаётся высота строки: пропорционально строке или фиксированно</translation>
    </message>
    <message>
        <source>line height</source>
        <translation>высота строки</translation>
    </message>
    <message>
        <source>Sets line height</source>
        <translation>Задаёт высоту строки</translation>
    </message>
    <message>
        <source>Sets line count to limit the number of lines that the text item will show.</source>
        <translation>Задаёт число строк, которым ограничивается показ текста.</translation>
    </message>
    <message>
        <source>size mode</source>
        <translation>режим размера</translation>
    </message>
    <message>
        <source>How the font size of the displayed text is determined</source>
        <translation>Как определяется размер шрифта показываемого текста</translation>
    </message>
    <message>
        <source>min size</source>
        <translation>мин. размер</translation>
    </message>
    <message>
        <source>Minimum font size</source>
        <translation>Наименьший размер шрифта</translation>
    </message>
    <message>
        <source>max size</source>
        <translation>макс. размер</translation>
    </message>
    <message>
        <source>Maximum font size</source>
        <translation>Наибольший размер шрифта</translation>
    </message>
    <message>
        <source>system font</source>
        <translation>системный шрифт</translation>
    </message>
    <message>
        <source>Predefined font style</source>
        <translation>Предопределённый стиль шрифта</translation>
    </message>
    <message>
        <source>elide</source>
        <translation>сокращение</translation>
    </message>
    <message>
        <source>Elide parts of the text fit to the Text item&apos;s width</source>
        <translation>Сокращать текст, чтобы он помещался по ширине</translation>
    </message>
    <message>
        <source>Vertical padding around the content</source>
        <translation>Вертикальное поле вокруг содержимого</translation>
    </message>
    <message>
        <source>Horizontal padding around the content</source>
        <translation>Горизонтальное поле вокруг содержимого</translation>
    </message>
    <message>
        <source>Native text rendering</source>
        <translation>Системная отрисовка текста</translation>
    </message>
    <message>
        <source>Enable if you prefer text to look native on the target platform and do not require advanced features such as transformation of the text.</source>
        <translation>Включите, если текст должен выглядеть как в системе целевой платформы и не нужны сложные возможности, например преобразование текста.</translation>
    </message>
    <message>
        <source>split ratio</source>
        <translation>доля разделения</translation>
    </message>
    <message>
        <source>Split ratio</source>
        <translation>Доля разделения</translation>
    </message>
    <message>
        <source>split h align</source>
        <translation>гориз. выравнивание разделения</translation>
    </message>
    <message>
        <source>Split horizontal alignment</source>
        <translation>Горизонтальное выравнивание разделения</translation>
    </message>
    <message>
        <source>split v align</source>
        <translation>верт. выравнивание разделения</translation>
    </message>
    <message>
        <source>Split vertical alignment</source>
        <translation>Вертикальное выравнивание разделения</translation>
    </message>
    <message>
        <source>split font ratio</source>
        <translation>доля шрифта разделения</translation>
    </message>
    <message>
        <source>Split font size ratio</source>
        <translation>Доля размера шрифта разделения</translation>
    </message>
    <message>
        <source>Splash screen</source>
        <translation>Заставка</translation>
    </message>
    <message>
        <source>Splash</source>
        <translation>Заставка</translation>
    </message>
    <message>
        <source>Sets splash screen image (will be resized to fit the 512x512 px on desktops)</source>
        <translation>Задаёт изображение заставки (на компьютерах уменьшается до 512x512 пикселей)</translation>
    </message>
    <message>
        <source>mac icon</source>
        <translation>значок macOS</translation>
    </message>
    <message>
        <source>Sets icon for Mac (.icns)</source>
        <translation>Задаёт значок для macOS (.icns)</translation>
    </message>
    <message>
        <source>Splash scale</source>
        <translation>Масштаб заставки</translation>
    </message>
    <message>
        <source>Splash screen image scale</source>
        <translation>Масштаб изображения заставки</translation>
    </message>
    <message>
        <source>Splash color</source>
        <translation>Цвет заставки</translation>
    </message>
    <message>
        <source>Splash screen background color</source>
        <translation>Цвет фона заставки</translation>
    </message>
    <message>
        <source>maximize animation</source>
        <translation>анимация развёртывания</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Развёртывание</translation>
    </message>
    <message>
        <source>Maximize animation style</source>
        <translation>Стиль анимации развёртывания</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>длительность</translation>
    </message>
    <message>
        <source>Maximize animation duration in milliseconds</source>
        <translation>Длительность анимации развёртывания в миллисекундах</translation>
    </message>
    <message>
        <source>page animation</source>
        <translation>анимация страниц</translation>
    </message>
    <message>
        <source>Page animation style</source>
        <translation>Стиль анимации страниц</translation>
    </message>
    <message>
        <source>Page animation duration</source>
        <translation>Длительность анимации страниц</translation>
    </message>
    <message>
        <source>Display shadow</source>
        <translation>Показывать тень</translation>
    </message>
    <message>
        <source>animate navigation</source>
        <translation>анимировать переходы</translation>
    </message>
    <message>
        <source>Animate navigation layer</source>
        <translation>Анимировать слой навигации</translation>
    </message>
    <message>
        <source>Animation direction</source>
        <translation>Направление анимации</translation>
    </message>
    <message>
        <source>transition</source>
        <translation>переход</translation>
    </message>
    <message>
        <source>Transition style</source>
        <translation>Стиль перехода</translation>
    </message>
    <message>
        <source>drag area</source>
        <translation>область перетаскивания</translation>
    </message>
    <message>
        <source>Drag area size: margins only or all widget area.</source>
        <translation>Размер области перетаскивания: только края или весь виджет.</translation>
    </message>
    <message>
        <source>turning area</source>
        <translation>область перелистывания</translation>
    </message>
    <message>
        <source>Size of screen edges that allow turning the pages</source>
        <translation>Размер краёв экрана, за которые можно перелистывать страницы</translation>
    </message>
    <message>
        <source>statusbar</source>
        <translation>строка состояния</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Строка состояния</translation>
    </message>
    <message>
        <source>Display status bar</source>
        <translation>Показывать строку состояния</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>тёмная</translation>
    </message>
    <message>
        <source>Enable dark text of status bar</source>
        <translation>Тёмный текст строки состояния</translation>
    </message>
    <message>
        <source>Status bar background color</source>
        <translation>Цвет фона строки состояния</translation>
    </message>
    <message>
        <source>ignore dark mode</source>
        <translation>не учитывать тёмную тему</translation>
    </message>
    <message>
        <source>navigation bar</source>
        <translation>панель навигации</translation>
    </message>
    <message>
        <source>Navigation bar</source>
        <translation>Панель навигации</translation>
    </message>
    <message>
        <source>Display navigation bar</source>
        <translation>Показывать панель навигации</translation>
    </message>
    <message>
        <source>navigation bar dark</source>
        <translation>тёмная панель навигации</translation>
    </message>
    <message>
        <source>Enable dark navigation bar</source>
        <translation>Тёмная панель навигации</translation>
    </message>
    <message>
        <source>Font name i o s</source>
        <translation>Шрифт iOS</translation>
    </message>
    <message>
        <source>Typography</source>
        <translation>Типографика</translation>
    </message>
    <message>
        <source>Font name android</source>
        <translation>Шрифт Android</translation>
    </message>
    <message>
        <source>Font name mac</source>
        <translation>Шрифт macOS</translation>
    </message>
    <message>
        <source>Font name win</source>
        <translation>Шрифт Windows</translation>
    </message>
    <message>
        <source>Font title size</source>
        <translation>Размер шрифта заголовка</translation>
    </message>
    <message>
        <source>Font title weight</source>
        <translation>Насыщенность шрифта заголовка</translation>
    </message>
    <message>
        <source>Font title large size</source>
        <translation>Размер шрифта большого заголовка</translation>
    </message>
    <message>
        <source>Font title large weight</source>
        <translation>Насыщенность шрифта большого заголовка</translation>
    </message>
    <message>
        <source>Font paragraph size</source>
        <translation>Размер шрифта абзаца</translation>
    </message>
    <message>
        <source>Font paragraph weight</source>
        <translation>Насыщенность шрифта абзаца</translation>
    </message>
    <message>
        <source>Font paragraph serif size</source>
        <translation>Размер шрифта абзаца с засечками</translation>
    </message>
    <message>
        <source>Font paragraph serif weight</source>
        <translation>Насыщенность шрифта абзаца с засечками</translation>
    </message>
    <message>
        <source>Font link size</source>
        <translation>Размер шрифта ссылки</translation>
    </message>
    <message>
        <source>Font link weight</source>
        <translation>Насыщенность шрифта ссылки</translation>
    </message>
    <message>
        <source>Font secondary size</source>
        <translation>Размер второстепенного шрифта</translation>
    </message>
    <message>
        <source>Font secondary weight</source>
        <translation>Насыщенность второстепенного шрифта</translation>
    </message>
    <message>
        <source>Font caption size</source>
        <translation>Размер шрифта подписи</translation>
    </message>
    <message>
        <source>Font caption weight</source>
        <translation>Насыщенность шрифта подписи</translation>
    </message>
    <message>
        <source>Font action size</source>
        <translation>Размер шрифта действия</translation>
    </message>
    <message>
        <source>Font action weight</source>
        <translation>Насыщенность шрифта действия</translation>
    </message>
    <message>
        <source>System colors</source>
        <translation>Системные цвета</translation>
    </message>
    <message>
        <source>Dark mode</source>
        <translation>Тёмная тема</translation>
    </message>
    <message>
        <source>Application url</source>
        <translation>Адрес приложения</translation>
    </message>
    <message>
        <source>Parse</source>
        <translation>Parse</translation>
    </message>
    <message>
        <source>Parse server URL, for example https://parse.example.com/api</source>
        <translation>Адрес сервера Parse, например https://parse.example.com/api</translation>
    </message>
    <message>
        <source>Application id</source>
        <translation>Id приложения</translation>
    </message>
    <message>
        <source>Parse application id</source>
        <translation>Идентификатор приложения Parse</translation>
    </message>
    <message>
        <source>Master key</source>
        <translation>Мастер-ключ</translation>
    </message>
    <message>
        <source>Parse application master key</source>
        <translation>Мастер-ключ приложения Parse</translation>
    </message>
    <message>
        <source>Client key</source>
        <translation>Ключ клиента</translation>
    </message>
    <message>
        <source>Parse client key, not always required</source>
        <translation>Ключ клиента Parse, нужен не всегда</translation>
    </message>
    <message>
        <source>Is logged in</source>
        <translation>Вход выполнен</translation>
    </message>
    <message>
        <source>True if user have active session token</source>
        <translation>Истина, если у пользователя есть активный токен сеанса</translation>
    </message>
    <message>
        <source>Last parse errror</source>
        <translation>Последняя ошибка Parse</translation>
    </message>
    <message>
        <source>Contains Last Parse error</source>
        <translation>Последняя ошибка Parse</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Изменён</translation>
    </message>
    <message>
        <source>Destructed</source>
        <translation>Уничтожен</translation>
    </message>
    <message>
        <source>Enter page</source>
        <translation>Вход на страницу</translation>
    </message>
    <message>
        <source>Leave page</source>
        <translation>Уход со страницы</translation>
    </message>
    <message>
        <source>Application State</source>
        <translation>Состояние приложения</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Открытие проекта</translation>
    </message>
    <message>
        <source>Project orientation</source>
        <translation>Ориентация проекта</translation>
    </message>
    <message>
        <source>Sensor updated</source>
        <translation>Данные датчика обновлены</translation>
    </message>
    <message>
        <source>Maximized item</source>
        <translation>Элемент развёрнут</translation>
    </message>
    <message>
        <source>Minimized item</source>
        <translation>Элемент свёрнут</translation>
    </message>
    <message>
        <source>Stop all media</source>
        <translation>Остановка всех медиа</translation>
    </message>
    <message>
        <source>Key pressed</source>
        <translation>Клавиша нажата</translation>
    </message>
    <message>
        <source>Key released</source>
        <translation>Клавиша отпущена</translation>
    </message>
    <message>
        <source>Key hold</source>
        <translation>Клавиша удерживается</translation>
    </message>
    <message>
        <source>Back pressed</source>
        <translation>Нажата кнопка «Назад»</translation>
    </message>
    <message>
        <source>Clicked</source>
        <translation>Щелчок</translation>
    </message>
    <message>
        <source>Mouse moved</source>
        <translation>Мышь перемещена</translation>
    </message>
    <message>
        <source>Mouse over</source>
        <translation>Мышь над объектом</translation>
    </message>
    <message>
        <source>Online status</source>
        <translation>Состояние сети</translation>
    </message>
    <message>
        <source>Minimized item end</source>
        <translation>Свёртывание элемента завершено</translation>
    </message>
    <message>
        <source>Maximized item end</source>
        <translation>Развёртывание элемента завершено</translation>
    </message>
    <message>
        <source>Swipe left</source>
        <translation>Смахивание влево</translation>
    </message>
    <message>
        <source>Swipe right</source>
        <translation>Смахивание вправо</translation>
    </message>
    <message>
        <source>Swipe up</source>
        <translation>Смахивание вверх</translation>
    </message>
    <message>
        <source>Swipe down</source>
        <translation>Смахивание вниз</translation>
    </message>
    <message>
        <source>Incoming Url</source>
        <translation>Входящий адрес</translation>
    </message>
    <message>
        <source>Incoming content</source>
        <translation>Входящее содержимое</translation>
    </message>
    <message>
        <source>Incoming contact</source>
        <translation>Входящий контакт</translation>
    </message>
    <message>
        <source>Share finished</source>
        <translation>Отправка завершена</translation>
    </message>
    <message>
        <source>Picker closed</source>
        <translation>Выбор закрыт</translation>
    </message>
    <message>
        <source>Push Notification</source>
        <translation>Push-уведомление</translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>Загрузка завершена</translation>
    </message>
    <message>
        <source>Download error</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Прогресс загрузки</translation>
    </message>
    <message>
        <source>Firebase signed changed</source>
        <translation>Вход в Firebase изменён</translation>
    </message>
    <message>
        <source>Firebase signed in</source>
        <translation>Вход в Firebase выполнен</translation>
    </message>
    <message>
        <source>Firebase signed out</source>
        <translation>Выход из Firebase</translation>
    </message>
    <message>
        <source>Firebase sms code sent</source>
        <translation>Код Firebase по SMS отправлен</translation>
    </message>
    <message>
        <source>Firebase verification email</source>
        <translation>Письмо проверки Firebase</translation>
    </message>
    <message>
        <source>Firebase email reset</source>
        <translation>Сброс почты Firebase</translation>
    </message>
    <message>
        <source>Firebase profile updated</source>
        <translation>Профиль Firebase обновлён</translation>
    </message>
    <message>
        <source>Firebase error</source>
        <translation>Ошибка Firebase</translation>
    </message>
    <message>
        <source>Firebase storage uploaded</source>
        <translation>Файл загружен в хранилище Firebase</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Открытие страницы</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Уход со страницы</translation>
    </message>
    <message>
        <source>Before enter</source>
        <translation>Перед открытием страницы</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Нажатие</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Щелчок</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Двойной щелчок</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>Загружен</translation>
    </message>
    <message>
        <source>Toggled maximizing</source>
        <translation>Развёртывание переключено</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Развёрнут</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>Свёрнут</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыт</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показан</translation>
    </message>
    <message>
        <source>Toggle visibility</source>
        <translation>Видимость переключена</translation>
    </message>
    <message>
        <source>Press changed</source>
        <translation>Нажатие изменилось</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Отпускание</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Удержание</translation>
    </message>
    <message>
        <source>Mouse out</source>
        <translation>Мышь ушла</translation>
    </message>
    <message>
        <source>NotCurrent</source>
        <translation>Не текущий</translation>
    </message>
    <message>
        <source>Pinch</source>
        <translation>Сведение пальцев</translation>
    </message>
    <message>
        <source>Unpinch</source>
        <translation>Разведение пальцев</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Перетаскивание</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Бросок</translation>
    </message>
    <message>
        <source>Database updated</source>
        <translation>База данных обновлена</translation>
    </message>
    <message>
        <source>Database changed</source>
        <translation>База данных изменена</translation>
    </message>
    <message>
        <source>Database rows count</source>
        <translation>Число строк базы данных</translation>
    </message>
    <message>
        <source>Database row removed</source>
        <translation>Строка базы данных удалена</translation>
    </message>
    <message>
        <source>Database row added</source>
        <translation>Строка базы данных добавлена</translation>
    </message>
    <message>
        <source>Database data changed</source>
        <translation>Данные базы изменены</translation>
    </message>
    <message>
        <source>Database query success</source>
        <translation>Запрос к базе успешен</translation>
    </message>
    <message>
        <source>Database query error</source>
        <translation>Ошибка запроса к базе</translation>
    </message>
    <message>
        <source>Database query status</source>
        <translation>Состояние запроса к базе</translation>
    </message>
    <message>
        <source>Scroll start</source>
        <translation>Начало прокрутки</translation>
    </message>
    <message>
        <source>Scroll stop</source>
        <translation>Конец прокрутки</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Прокрутка вниз</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Прокрутка вверх</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Прокрутка влево</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Прокрутка вправо</translation>
    </message>
    <message>
        <source>Content size</source>
        <translation>Размер содержимого</translation>
    </message>
    <message>
        <source>Currrent index</source>
        <translation>Текущий индекс</translation>
    </message>
    <message>
        <source>Text changed</source>
        <translation>Текст изменён</translation>
    </message>
    <message>
        <source>Link clicked</source>
        <translation>Щелчок по ссылке</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следующий</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Предыдущий</translation>
    </message>
    <message>
        <source>Item index</source>
        <translation>Индекс элемента</translation>
    </message>
    <message>
        <source>Converted base64</source>
        <translation>Преобразовано в base64</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановка</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Run JavaScript</source>
        <translation>Выполнить JavaScript</translation>
    </message>
    <message>
        <source>Page loaded</source>
        <translation>Страница загружена</translation>
    </message>
    <message>
        <source>Load progress changed</source>
        <translation>Прогресс загрузки изменился</translation>
    </message>
    <message>
        <source>Url changed</source>
        <translation>Адрес изменён</translation>
    </message>
    <message>
        <source>Video Changed</source>
        <translation>Видео изменено</translation>
    </message>
    <message>
        <source>Map loaded</source>
        <translation>Карта загружена</translation>
    </message>
    <message>
        <source>Map shown</source>
        <translation>Карта показана</translation>
    </message>
    <message>
        <source>Map position</source>
        <translation>Позиция карты</translation>
    </message>
    <message>
        <source>Map address</source>
        <translation>Адрес на карте</translation>
    </message>
    <message>
        <source>User marker</source>
        <translation>Маркер пользователя</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Места</translation>
    </message>
    <message>
        <source>Found places</source>
        <translation>Найденные места</translation>
    </message>
    <message>
        <source>Found place index</source>
        <translation>Индекс найденного места</translation>
    </message>
    <message>
        <source>Retrieved user location</source>
        <translation>Местоположение пользователя получено</translation>
    </message>
    <message>
        <source>User location updated</source>
        <translation>Местоположение пользователя обновлено</translation>
    </message>
    <message>
        <source>Frame up</source>
        <translation>Кадр вперёд</translation>
    </message>
    <message>
        <source>Frame down</source>
        <translation>Кадр назад</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Снято</translation>
    </message>
    <message>
        <source>Current index changed</source>
        <translation>Текущий индекс изменён</translation>
    </message>
    <message>
        <source>Current value changed</source>
        <translation>Текущее значение изменено</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Выделение снято</translation>
    </message>
    <message>
        <source>Chat avatar</source>
        <translation>Аватар в чате</translation>
    </message>
    <message>
        <source>Convert end</source>
        <translation>Преобразование завершено</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>Отмечено</translation>
    </message>
    <message>
        <source>Unchecked</source>
        <translation>Отметка снята</translation>
    </message>
    <message>
        <source>Toggled</source>
        <translation>Переключено</translation>
    </message>
    <message>
        <source>Index changed</source>
        <translation>Индекс изменён</translation>
    </message>
    <message>
        <source>Return pressed</source>
        <translation>Нажат Enter</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Принято</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Отклонено</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Finished with changes</source>
        <translation>Завершено с изменениями</translation>
    </message>
    <message>
        <source>Acceptable changed</source>
        <translation>Допустимость изменилась</translation>
    </message>
    <message>
        <source>Focus in</source>
        <translation>Получение фокуса</translation>
    </message>
    <message>
        <source>Focus out</source>
        <translation>Потеря фокуса</translation>
    </message>
    <message>
        <source>Selected date changed</source>
        <translation>Выбранная дата изменена</translation>
    </message>
    <message>
        <source>Selected date interval changed</source>
        <translation>Выбранный период изменён</translation>
    </message>
    <message>
        <source>Record started</source>
        <translation>Запись начата</translation>
    </message>
    <message>
        <source>Record paused</source>
        <translation>Запись приостановлена</translation>
    </message>
    <message>
        <source>Record stopped</source>
        <translation>Запись остановлена</translation>
    </message>
    <message>
        <source>Record error</source>
        <translation>Ошибка записи</translation>
    </message>
    <message>
        <source>Record state</source>
        <translation>Состояние записи</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Инициализация</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранение</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Http end</source>
        <translation>Конец HTTP</translation>
    </message>
    <message>
        <source>Http success</source>
        <translation>Успех HTTP</translation>
    </message>
    <message>
        <source>Http request</source>
        <translation>HTTP-запрос</translation>
    </message>
    <message>
        <source>Http ssl</source>
        <translation>HTTP SSL</translation>
    </message>
    <message>
        <source>Http ssl error</source>
        <translation>Ошибка SSL HTTP</translation>
    </message>
    <message>
        <source>Http timeout error</source>
        <translation>Тайм-аут HTTP</translation>
    </message>
    <message>
        <source>String changed</source>
        <translation>Строка изменена</translation>
    </message>
    <message>
        <source>String hashed</source>
        <translation>Хеш строки вычислен</translation>
    </message>
    <message>
        <source>String crypted</source>
        <translation>Строка зашифрована</translation>
    </message>
    <message>
        <source>String replaced</source>
        <translation>Строка заменена</translation>
    </message>
    <message>
        <source>String not empty</source>
        <translation>Строка не пуста</translation>
    </message>
    <message>
        <source>Number changed</source>
        <translation>Число изменено</translation>
    </message>
    <message>
        <source>Boolean changed</source>
        <translation>Логическое значение изменено</translation>
    </message>
    <message>
        <source>Boolean true</source>
        <translation>Логическое: истина</translation>
    </message>
    <message>
        <source>Boolean false</source>
        <translation>Логическое: ложь</translation>
    </message>
    <message>
        <source>Date changed</source>
        <translation>Дата изменена</translation>
    </message>
    <message>
        <source>Date error</source>
        <translation>Ошибка даты</translation>
    </message>
    <message>
        <source>Array changed</source>
        <translation>Массив изменён</translation>
    </message>
    <message>
        <source>Array length changed</source>
        <translation>Длина массива изменена</translation>
    </message>
    <message>
        <source>Array not empty</source>
        <translation>Массив не пуст</translation>
    </message>
    <message>
        <source>Array index</source>
        <translation>Индекс массива</translation>
    </message>
    <message>
        <source>Array added</source>
        <translation>Элемент массива добавлен</translation>
    </message>
    <message>
        <source>Array removed</source>
        <translation>Элемент массива удалён</translation>
    </message>
    <message>
        <source>Timer trigger</source>
        <translation>Срабатывание таймера</translation>
    </message>
    <message>
        <source>Timer started</source>
        <translation>Таймер запущен</translation>
    </message>
    <message>
        <source>Timer stopped</source>
        <translation>Таймер остановлен</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Зарегистрировано</translation>
    </message>
    <message>
        <source>Purchased</source>
        <translation>Куплено</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Восстановлено</translation>
    </message>
    <message>
        <source>Pdf loaded</source>
        <translation>PDF загружен</translation>
    </message>
    <message>
        <source>Pdf error</source>
        <translation>Ошибка PDF</translation>
    </message>
    <message>
        <source>Page changed</source>
        <translation>Страница изменена</translation>
    </message>
    <message>
        <source>Logged in changed</source>
        <translation>Вход изменён</translation>
    </message>
    <message>
        <source>Parse error occurred</source>
        <translation>Ошибка Parse</translation>
    </message>
    <message>
        <source>Go to page by number</source>
        <translation>Перейти на страницу по номеру</translation>
    </message>
    <message>
        <source>Page number</source>
        <translation>Номер страницы</translation>
    </message>
    <message>
        <source>_cond1</source>
        <translation>_cond1</translation>
    </message>
    <message>
        <source>_ifop</source>
        <translation>_ifop</translation>
    </message>
    <message>
        <source>_cond2</source>
        <translation>_cond2</translation>
    </message>
    <message>
        <source>Go to page by name</source>
        <translation>Перейти на страницу по имени</translation>
    </message>
    <message>
        <source>Page name</source>
        <translation>Имя страницы</translation>
    </message>
    <message>
        <source>Go to page</source>
        <translation>Перейти на страницу</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <source>Prev page</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Выполнить</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Повернуть</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Minimize all</source>
        <translation>Свернуть все</translation>
    </message>
    <message>
        <source>Save as image</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Save text to file</source>
        <translation>Сохранить текст в файл</translation>
    </message>
    <message>
        <source>overwrite</source>
        <translation>перезаписать</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Open Url</source>
        <translation>Открыть адрес</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Open Url by scheme</source>
        <translation>Открыть адрес по схеме</translation>
    </message>
    <message>
        <source>scheme</source>
        <translation>схема</translation>
    </message>
    <message>
        <source>Share file</source>
        <translation>Отправить файл</translation>
    </message>
    <message>
        <source>Unload unused pages</source>
        <translation>Выгрузить неиспользуемые страницы</translation>
    </message>
    <message>
        <source>Open camera picker</source>
        <translation>Открыть выбор камеры</translation>
    </message>
    <message>
        <source>Open photo picker</source>
        <translation>Открыть выбор фото</translation>
    </message>
    <message>
        <source>Open video picker</source>
        <translation>Открыть выбор видео</translation>
    </message>
    <message>
        <source>Open video camera picker</source>
        <translation>Открыть выбор видеокамеры</translation>
    </message>
    <message>
        <source>Open contact picker</source>
        <translation>Открыть выбор контакта</translation>
    </message>
    <message>
        <source>Set dark mode</source>
        <translation>Задать тёмную тему</translation>
    </message>
    <message>
        <source>active</source>
        <translation>включено</translation>
    </message>
    <message>
        <source>Download url</source>
        <translation>Загрузить адрес</translation>
    </message>
    <message>
        <source>Remove downloads</source>
        <translation>Удалить загрузки</translation>
    </message>
    <message>
        <source>filename</source>
        <translation>имя файла</translation>
    </message>
    <message>
        <source>Abort all downloads</source>
        <translation>Прервать все загрузки</translation>
    </message>
    <message>
        <source>Get downloaded file by index</source>
        <translation>Загруженный файл по индексу</translation>
    </message>
    <message>
        <source>Get downloaded file by name</source>
        <translation>Загруженный файл по имени</translation>
    </message>
    <message>
        <source>Clear cache</source>
        <translation>Очистить кэш</translation>
    </message>
    <message>
        <source>Sensors start</source>
        <translation>Запустить датчики</translation>
    </message>
    <message>
        <source>Sensors stop</source>
        <translation>Остановить датчики</translation>
    </message>
    <message>
        <source>Firebase SignIn Google</source>
        <translation>Firebase: вход через Google</translation>
    </message>
    <message>
        <source>Firebase SignIn Facebook</source>
        <translation>Firebase: вход через Facebook</translation>
    </message>
    <message>
        <source>Firebase Email Register</source>
        <translation>Firebase: регистрация по почте</translation>
    </message>
    <message>
        <source>email</source>
        <translation>почта</translation>
    </message>
    <message>
        <source>Firebase Email SignIn</source>
        <translation>Firebase: вход по почте</translation>
    </message>
    <message>
        <source>Firebase Email Reset</source>
        <translation>Firebase: сброс по почте</translation>
    </message>
    <message>
        <source>Firebase Phone Register</source>
        <translation>Firebase: регистрация по телефону</translation>
    </message>
    <message>
        <source>phone</source>
        <translation>телефон</translation>
    </message>
    <message>
        <source>Firebase Phone Code</source>
        <translation>Firebase: код по телефону</translation>
    </message>
    <message>
        <source>code</source>
        <translation>код</translation>
    </message>
    <message>
        <source>Firebase SignOut</source>
        <translation>Firebase: выход</translation>
    </message>
    <message>
        <source>Firebase Delete User</source>
        <translation>Firebase: удалить пользователя</translation>
    </message>
    <message>
        <source>Firebase Update Email</source>
        <translation>Firebase: изменить почту</translation>
    </message>
    <message>
        <source>Firebase Update Name</source>
        <translation>Firebase: изменить имя</translation>
    </message>
    <message>
        <source>name</source>
        <translation>имя</translation>
    </message>
    <message>
        <source>Firebase Update Photo</source>
        <translation>Firebase: изменить фото</translation>
    </message>
    <message>
        <source>photo</source>
        <translation>фото</translation>
    </message>
    <message>
        <source>Subscribe notification topic</source>
        <translation>Подписаться на тему уведомлений</translation>
    </message>
    <message>
        <source>topic</source>
        <translation>тема</translation>
    </message>
    <message>
        <source>Unsubscribe notification topic</source>
        <translation>Отписаться от темы уведомлений</translation>
    </message>
    <message>
        <source>Upload file to storage</source>
        <translation>Загрузить файл в хранилище</translation>
    </message>
    <message>
        <source>path</source>
        <translation>путь</translation>
    </message>
    <message>
        <source>Remove file from storage</source>
        <translation>Удалить файл из хранилища</translation>
    </message>
    <message>
        <source>Unload page</source>
        <translation>Выгрузить страницу</translation>
    </message>
    <message>
        <source>Show item by name</source>
        <translation>Показать элемент по имени</translation>
    </message>
    <message>
        <source>Hide item by name</source>
        <translation>Скрыть элемент по имени</translation>
    </message>
    <message>
        <source>Pause all animations</source>
        <translation>Приостановить все анимации</translation>
    </message>
    <message>
        <source>Resume all animations</source>
        <translation>Продолжить все анимации</translation>
    </message>
    <message>
        <source>Set position</source>
        <translation>Задать позицию</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Set size</source>
        <translation>Задать размер</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Set size and position</source>
        <translation>Задать размер и позицию</translation>
    </message>
    <message>
        <source>lt</source>
        <translation>левый верхний</translation>
    </message>
    <message>
        <source>rb</source>
        <translation>правый нижний</translation>
    </message>
    <message>
        <source>Set size and position cancel</source>
        <translation>Отменить размер и позицию</translation>
    </message>
    <message>
        <source>Bring to front</source>
        <translation>На передний план</translation>
    </message>
    <message>
        <source>Send to back</source>
        <translation>На задний план</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Toggle maximize</source>
        <translation>Переключить развёртывание</translation>
    </message>
    <message>
        <source>Set scale</source>
        <translation>Задать масштаб</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Set interactive</source>
        <translation>Задать интерактивность</translation>
    </message>
    <message>
        <source>newInteractive</source>
        <translation>интерактивность</translation>
    </message>
    <message>
        <source>Disable input</source>
        <translation>Отключить ввод</translation>
    </message>
    <message>
        <source>Enable input</source>
        <translation>Включить ввод</translation>
    </message>
    <message>
        <source>Set visibility</source>
        <translation>Задать видимость</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Видимость</translation>
    </message>
    <message>
        <source>Set current</source>
        <translation>Сделать текущим</translation>
    </message>
    <message>
        <source>force</source>
        <translation>принудительно</translation>
    </message>
    <message>
        <source>Set opacity</source>
        <translation>Задать непрозрачность</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>Set color</source>
        <translation>Задать цвет</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Set gradient color</source>
        <translation>Задать цвет градиента</translation>
    </message>
    <message>
        <source>color1</source>
        <translation>цвет 1</translation>
    </message>
    <message>
        <source>color2</source>
        <translation>цвет 2</translation>
    </message>
    <message>
        <source>Set overlay color</source>
        <translation>Задать цвет наложения</translation>
    </message>
    <message>
        <source>Set blur</source>
        <translation>Задать размытие</translation>
    </message>
    <message>
        <source>Set X</source>
        <translation>Задать X</translation>
    </message>
    <message>
        <source>Set Y</source>
        <translation>Задать Y</translation>
    </message>
    <message>
        <source>Set Width</source>
        <translation>Задать ширину</translation>
    </message>
    <message>
        <source>Set Height</source>
        <translation>Задать высоту</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>Rotate X</source>
        <translation>Повернуть по X</translation>
    </message>
    <message>
        <source>Rotate Y</source>
        <translation>Повернуть по Y</translation>
    </message>
    <message>
        <source>Parallax</source>
        <translation>Параллакс</translation>
    </message>
    <message>
        <source>Set texture x</source>
        <translation>Задать текстуру x</translation>
    </message>
    <message>
        <source>Set texture y</source>
        <translation>Задать текстуру y</translation>
    </message>
    <message>
        <source>Scroll to widget</source>
        <translation>Прокрутить к виджету</translation>
    </message>
    <message>
        <source>Widget index</source>
        <translation>Индекс виджета</translation>
    </message>
    <message>
        <source>Scroll to widget name</source>
        <translation>Прокрутить к виджету по имени</translation>
    </message>
    <message>
        <source>Widget name</source>
        <translation>Имя виджета</translation>
    </message>
    <message>
        <source>Scroll to position</source>
        <translation>Прокрутить к позиции</translation>
    </message>
    <message>
        <source>Scroll to top</source>
        <translation>Прокрутить в начало</translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation>Прокрутить в конец</translation>
    </message>
    <message>
        <source>Scroll to left</source>
        <translation>Прокрутить влево до конца</translation>
    </message>
    <message>
        <source>Scroll to right</source>
        <translation>Прокрутить вправо до конца</translation>
    </message>
    <message>
        <source>Disable vertical scroll</source>
        <translation>Отключить вертикальную прокрутку</translation>
    </message>
    <message>
        <source>Disable horizontal scroll</source>
        <translation>Отключить горизонтальную прокрутку</translation>
    </message>
    <message>
        <source>Enable vertical scroll</source>
        <translation>Включить вертикальную прокрутку</translation>
    </message>
    <message>
        <source>Enable horizontal scroll</source>
        <translation>Включить горизонтальную прокрутку</translation>
    </message>
    <message>
        <source>Next item</source>
        <translation>Следующий элемент</translation>
    </message>
    <message>
        <source>Prev item</source>
        <translation>Предыдущий элемент</translation>
    </message>
    <message>
        <source>Show controls</source>
        <translation>Показать элементы управления</translation>
    </message>
    <message>
        <source>Hide controls</source>
        <translation>Скрыть элементы управления</translation>
    </message>
    <message>
        <source>Sql query begin</source>
        <translation>Начать SQL-запрос</translation>
    </message>
    <message>
        <source>Sql query field</source>
        <translation>Поле SQL-запроса</translation>
    </message>
    <message>
        <source>fieldName</source>
        <translation>имя поля</translation>
    </message>
    <message>
        <source>fieldValue</source>
        <translation>значение поля</translation>
    </message>
    <message>
        <source>Sql query end</source>
        <translation>Завершить SQL-запрос</translation>
    </message>
    <message>
        <source>Set field value</source>
        <translation>Задать значение поля</translation>
    </message>
    <message>
        <source>value</source>
        <translation>значение</translation>
    </message>
    <message>
        <source>Set multiple fields</source>
        <translation>Задать несколько полей</translation>
    </message>
    <message>
        <source>Json data</source>
        <translation>Данные JSON</translation>
    </message>
    <message>
        <source>Add empty row</source>
        <translation>Добавить пустую строку</translation>
    </message>
    <message>
        <source>Remove row by id</source>
        <translation>Удалить строку по id</translation>
    </message>
    <message>
        <source>Row id</source>
        <translation>Id строки</translation>
    </message>
    <message>
        <source>Remove row by index</source>
        <translation>Удалить строку по индексу</translation>
    </message>
    <message>
        <source>Remove all rows</source>
        <translation>Удалить все строки</translation>
    </message>
    <message>
        <source>Update database</source>
        <translation>Обновить базу данных</translation>
    </message>
    <message>
        <source>Update database force</source>
        <translation>Обновить базу данных принудительно</translation>
    </message>
    <message>
        <source>Set current db row id</source>
        <translation>Задать id текущей строки базы</translation>
    </message>
    <message>
        <source>Set database</source>
        <translation>Задать базу данных</translation>
    </message>
    <message>
        <source>Set database url</source>
        <translation>Задать адрес базы данных</translation>
    </message>
    <message>
        <source>Set firebase path</source>
        <translation>Задать путь Firebase</translation>
    </message>
    <message>
        <source>Recreate database from raw data</source>
        <translation>Пересоздать базу из исходных данных</translation>
    </message>
    <message>
        <source>rawData</source>
        <translation>исходные данные</translation>
    </message>
    <message>
        <source>Update row from raw data</source>
        <translation>Обновить строку из исходных данных</translation>
    </message>
    <message>
        <source>rowIndex</source>
        <translation>индекс строки</translation>
    </message>
    <message>
        <source>replace entire</source>
        <translation>заменить целиком</translation>
    </message>
    <message>
        <source>Add row from raw data</source>
        <translation>Добавить строку из исходных данных</translation>
    </message>
    <message>
        <source>Set table value</source>
        <translation>Задать значение таблицы</translation>
    </message>
    <message>
        <source>rowId</source>
        <translation>id строки</translation>
    </message>
    <message>
        <source>Clear text</source>
        <translation>Очистить текст</translation>
    </message>
    <message>
        <source>Append text</source>
        <translation>Дописать текст в конец</translation>
    </message>
    <message>
        <source>Prepend text</source>
        <translation>Дописать текст в начало</translation>
    </message>
    <message>
        <source>Replace text</source>
        <translation>Заменить текст</translation>
    </message>
    <message>
        <source>search</source>
        <translation>найти</translation>
    </message>
    <message>
        <source>replace</source>
        <translation>заменить на</translation>
    </message>
    <message>
        <source>Set text</source>
        <translation>Задать текст</translation>
    </message>
    <message>
        <source>Scroll to end</source>
        <translation>Прокрутить до конца</translation>
    </message>
    <message>
        <source>Show album</source>
        <translation>Показать альбом</translation>
    </message>
    <message>
        <source>Set image</source>
        <translation>Задать изображение</translation>
    </message>
    <message>
        <source>Add image</source>
        <translation>Добавить изображение</translation>
    </message>
    <message>
        <source>Clear images</source>
        <translation>Очистить изображения</translation>
    </message>
    <message>
        <source>Convert to Base64</source>
        <translation>Преобразовать в Base64</translation>
    </message>
    <message>
        <source>script</source>
        <translation>сценарий</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Перезагрузить</translation>
    </message>
    <message>
        <source>Load html document</source>
        <translation>Загрузить HTML-документ</translation>
    </message>
    <message>
        <source>Set url</source>
        <translation>Задать адрес</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>Предыдущий</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>Воспроизвести видео</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <source>Go to coordinates</source>
        <translation>Перейти к координатам</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Широта</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Долгота</translation>
    </message>
    <message>
        <source>Go to place</source>
        <translation>Перейти к месту</translation>
    </message>
    <message>
        <source>Place name</source>
        <translation>Название места</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Go to user location</source>
        <translation>Перейти к местоположению пользователя</translation>
    </message>
    <message>
        <source>Search for nearby places</source>
        <translation>Искать места поблизости</translation>
    </message>
    <message>
        <source>placeName</source>
        <translation>название места</translation>
    </message>
    <message>
        <source>Select found place</source>
        <translation>Выбрать найденное место</translation>
    </message>
    <message>
        <source>place index</source>
        <translation>индекс места</translation>
    </message>
    <message>
        <source>Get places</source>
        <translation>Получить места</translation>
    </message>
    <message>
        <source>Select place</source>
        <translation>Выбрать место</translation>
    </message>
    <message>
        <source>Set zoom</source>
        <translation>Задать масштаб карты</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Add marker</source>
        <translation>Добавить маркер</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Подпись</translation>
    </message>
    <message>
        <source>Remove all markers</source>
        <translation>Удалить все маркеры</translation>
    </message>
    <message>
        <source>Get current address</source>
        <translation>Получить текущий адрес</translation>
    </message>
    <message>
        <source>Get nearby places</source>
        <translation>Получить места поблизости</translation>
    </message>
    <message>
        <source>Clear searchbox</source>
        <translation>Очистить поле поиска</translation>
    </message>
    <message>
        <source>Retrieve user location</source>
        <translation>Получить местоположение пользователя</translation>
    </message>
    <message>
        <source>Retrieve user city</source>
        <translation>Получить город пользователя</translation>
    </message>
    <message>
        <source>Set video</source>
        <translation>Задать видео</translation>
    </message>
    <message>
        <source>Add video</source>
        <translation>Добавить видео</translation>
    </message>
    <message>
        <source>Clear videos</source>
        <translation>Очистить видео</translation>
    </message>
    <message>
        <source>Set frame rate</source>
        <translation>Задать частоту кадров</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>кадров в секунду</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Снять</translation>
    </message>
    <message>
        <source>Turn on front camera</source>
        <translation>Включить переднюю камеру</translation>
    </message>
    <message>
        <source>Turn on rear camera</source>
        <translation>Включить заднюю камеру</translation>
    </message>
    <message>
        <source>Toggle front/rear</source>
        <translation>Переключить переднюю/заднюю</translation>
    </message>
    <message>
        <source>Click item</source>
        <translation>Щёлкнуть элемент</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Снять выделение со всех</translation>
    </message>
    <message>
        <source>Set X rotation</source>
        <translation>Задать поворот по X</translation>
    </message>
    <message>
        <source>newXAngle</source>
        <translation>угол X</translation>
    </message>
    <message>
        <source>Set Y rotation</source>
        <translation>Задать поворот по Y</translation>
    </message>
    <message>
        <source>newYAngle</source>
        <translation>угол Y</translation>
    </message>
    <message>
        <source>Set Z rotation</source>
        <translation>Задать поворот по Z</translation>
    </message>
    <message>
        <source>newZAngle</source>
        <translation>угол Z</translation>
    </message>
    <message>
        <source>Set X position</source>
        <translation>Задать позицию по X</translation>
    </message>
    <message>
        <source>newXPos</source>
        <translation>позиция X</translation>
    </message>
    <message>
        <source>Set Y position</source>
        <translation>Задать позицию по Y</translation>
    </message>
    <message>
        <source>newYPos</source>
        <translation>позиция Y</translation>
    </message>
    <message>
        <source>Set Z position</source>
        <translation>Задать позицию по Z</translation>
    </message>
    <message>
        <source>newZPos</source>
        <translation>позиция Z</translation>
    </message>
    <message>
        <source>Set current index</source>
        <translation>Задать текущий индекс</translation>
    </message>
    <message>
        <source>Next index</source>
        <translation>Следующий индекс</translation>
    </message>
    <message>
        <source>Prev index</source>
        <translation>Предыдущий индекс</translation>
    </message>
    <message>
        <source>Set row id</source>
        <translation>Задать id строки</translation>
    </message>
    <message>
        <source>Repaint table</source>
        <translation>Перерисовать таблицу</translation>
    </message>
    <message>
        <source>Scroll to index</source>
        <translation>Прокрутить к индексу</translation>
    </message>
    <message>
        <source>Filter data</source>
        <translation>Фильтровать данные</translation>
    </message>
    <message>
        <source>Filter data custom</source>
        <translation>Фильтровать данные по условию</translation>
    </message>
    <message>
        <source>comparisonOperator</source>
        <translation>оператор сравнения</translation>
    </message>
    <message>
        <source>SQL filter</source>
        <translation>SQL-фильтр</translation>
    </message>
    <message>
        <source>whereClause</source>
        <translation>условие WHERE</translation>
    </message>
    <message>
        <source>Sort data</source>
        <translation>Сортировать данные</translation>
    </message>
    <message>
        <source>ascending</source>
        <translation>по возрастанию</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Сбросить фильтры</translation>
    </message>
    <message>
        <source>Remove current row</source>
        <translation>Удалить текущую строку</translation>
    </message>
    <message>
        <source>Remove all filtered rows</source>
        <translation>Удалить все отфильтрованные строки</translation>
    </message>
    <message>
        <source>Row to string</source>
        <translation>Строку в текст</translation>
    </message>
    <message>
        <source>rowNumber</source>
        <translation>номер строки</translation>
    </message>
    <message>
        <source>separator</source>
        <translation>разделитель</translation>
    </message>
    <message>
        <source>Row to json</source>
        <translation>Строку в JSON</translation>
    </message>
    <message>
        <source>Column to string</source>
        <translation>Колонку в текст</translation>
    </message>
    <message>
        <source>columnNumber</source>
        <translation>номер колонки</translation>
    </message>
    <message>
        <source>Add instance</source>
        <translation>Добавить экземпляр</translation>
    </message>
    <message>
        <source>prefix</source>
        <translation>префикс</translation>
    </message>
    <message>
        <source>suffix</source>
        <translation>суффикс</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Отметить</translation>
    </message>
    <message>
        <source>Uncheck</source>
        <translation>Снять отметку</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>Переключить</translation>
    </message>
    <message>
        <source>Set index</source>
        <translation>Задать индекс</translation>
    </message>
    <message>
        <source>Set index by text</source>
        <translation>Задать индекс по тексту</translation>
    </message>
    <message>
        <source>Set index by value</source>
        <translation>Задать индекс по значению</translation>
    </message>
    <message>
        <source>Force active focus</source>
        <translation>Принудительно дать фокус</translation>
    </message>
    <message>
        <source>Resize model</source>
        <translation>Изменить размер модели</translation>
    </message>
    <message>
        <source>Select date</source>
        <translation>Выбрать дату</translation>
    </message>
    <message>
        <source>Select date interval</source>
        <translation>Выбрать период</translation>
    </message>
    <message>
        <source>start</source>
        <translation>начало</translation>
    </message>
    <message>
        <source>end</source>
        <translation>конец</translation>
    </message>
    <message>
        <source>Clear selected date</source>
        <translation>Сбросить выбранную дату</translation>
    </message>
    <message>
        <source>Show date</source>
        <translation>Показать дату</translation>
    </message>
    <message>
        <source>Show year</source>
        <translation>Показать год</translation>
    </message>
    <message>
        <source>Show month</source>
        <translation>Показать месяц</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Pause record</source>
        <translation>Приостановить запись</translation>
    </message>
    <message>
        <source>Set value</source>
        <translation>Задать значение</translation>
    </message>
    <message>
        <source>key</source>
        <translation>ключ</translation>
    </message>
    <message>
        <source>Add row</source>
        <translation>Добавить строку</translation>
    </message>
    <message>
        <source>Remove row</source>
        <translation>Удалить строку</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задать</translation>
    </message>
    <message>
        <source>set</source>
        <translation>задать</translation>
    </message>
    <message>
        <source>Set two</source>
        <translation>Задать два</translation>
    </message>
    <message>
        <source>first</source>
        <translation>первое</translation>
    </message>
    <message>
        <source>two</source>
        <translation>второе</translation>
    </message>
    <message>
        <source>Set three</source>
        <translation>Задать три</translation>
    </message>
    <message>
        <source>three</source>
        <translation>третье</translation>
    </message>
    <message>
        <source>newUrl</source>
        <translation>новый адрес</translation>
    </message>
    <message>
        <source>Set data</source>
        <translation>Задать данные</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>GET-запрос</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>HEAD-запрос</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>DELETE-запрос</translation>
    </message>
    <message>
        <source>Patch</source>
        <translation>PATCH-запрос</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>POST-запрос</translation>
    </message>
    <message>
        <source>Put</source>
        <translation>PUT-запрос</translation>
    </message>
    <message>
        <source>Clear cookies</source>
        <translation>Очистить куки</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Set string</source>
        <translation>Задать строку</translation>
    </message>
    <message>
        <source>newValue</source>
        <translation>новое значение</translation>
    </message>
    <message>
        <source>Set string silent</source>
        <translation>Задать строку без события</translation>
    </message>
    <message>
        <source>Replace between text</source>
        <translation>Заменить текст между</translation>
    </message>
    <message>
        <source>begin</source>
        <translation>начало</translation>
    </message>
    <message>
        <source>newstring</source>
        <translation>новая строка</translation>
    </message>
    <message>
        <source>Remove string</source>
        <translation>Удалить из строки</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Section string</source>
        <translation>Часть строки</translation>
    </message>
    <message>
        <source>Simplified string</source>
        <translation>Упрощённая строка</translation>
    </message>
    <message>
        <source>Left string</source>
        <translation>Левая часть строки</translation>
    </message>
    <message>
        <source>Right string</source>
        <translation>Правая часть строки</translation>
    </message>
    <message>
        <source>Uppercase string</source>
        <translation>Строка в верхнем регистре</translation>
    </message>
    <message>
        <source>Lowercase string</source>
        <translation>Строка в нижнем регистре</translation>
    </message>
    <message>
        <source>Truncate string</source>
        <translation>Обрезать строку</translation>
    </message>
    <message>
        <source>Calculate hash</source>
        <translation>Вычислить хеш</translation>
    </message>
    <message>
        <source>Encrypt string</source>
        <translation>Зашифровать строку</translation>
    </message>
    <message>
        <source>secret</source>
        <translation>секрет</translation>
    </message>
    <message>
        <source>Decrypt string</source>
        <translation>Расшифровать строку</translation>
    </message>
    <message>
        <source>Set number</source>
        <translation>Задать число</translation>
    </message>
    <message>
        <source>Set number silent</source>
        <translation>Задать число без события</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>Арифметика</translation>
    </message>
    <message>
        <source>number1</source>
        <translation>число 1</translation>
    </message>
    <message>
        <source>operation</source>
        <translation>операция</translation>
    </message>
    <message>
        <source>number2</source>
        <translation>число 2</translation>
    </message>
    <message>
        <source>Abs</source>
        <translation>Модуль</translation>
    </message>
    <message>
        <source>Ceil</source>
        <translation>Округлить вверх</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Округлить вниз</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Округлить</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Случайное</translation>
    </message>
    <message>
        <source>min</source>
        <translation>мин.</translation>
    </message>
    <message>
        <source>max</source>
        <translation>макс.</translation>
    </message>
    <message>
        <source>Random float</source>
        <translation>Случайное дробное</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Квадратный корень</translation>
    </message>
    <message>
        <source>Pow</source>
        <translation>Степень</translation>
    </message>
    <message>
        <source>exponent</source>
        <translation>показатель</translation>
    </message>
    <message>
        <source>Ln</source>
        <translation>Натуральный логарифм</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Косинус</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Синус</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Тангенс</translation>
    </message>
    <message>
        <source>Set boolean</source>
        <translation>Задать логическое</translation>
    </message>
    <message>
        <source>Set boolean silent</source>
        <translation>Задать логическое без события</translation>
    </message>
    <message>
        <source>Set true</source>
        <translation>Задать истину</translation>
    </message>
    <message>
        <source>Set false</source>
        <translation>Задать ложь</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Инвертировать</translation>
    </message>
    <message>
        <source>Set locale</source>
        <translation>Задать локаль</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>dateString</source>
        <translation>строка даты</translation>
    </message>
    <message>
        <source>setDate</source>
        <translation>задать день месяца</translation>
    </message>
    <message>
        <source>setFullYear</source>
        <translation>задать год</translation>
    </message>
    <message>
        <source>setHours</source>
        <translation>задать часы</translation>
    </message>
    <message>
        <source>setMilliseconds</source>
        <translation>задать миллисекунды</translation>
    </message>
    <message>
        <source>setMinutes</source>
        <translation>задать минуты</translation>
    </message>
    <message>
        <source>setMonth</source>
        <translation>задать месяц</translation>
    </message>
    <message>
        <source>setSeconds</source>
        <translation>задать секунды</translation>
    </message>
    <message>
        <source>setTime</source>
        <translation>задать время</translation>
    </message>
    <message>
        <source>setTimestamp</source>
        <translation>задать метку времени</translation>
    </message>
    <message>
        <source>setUTCDate</source>
        <translation>задать день месяца UTC</translation>
    </message>
    <message>
        <source>setUTCFullYear</source>
        <translation>задать год UTC</translation>
    </message>
    <message>
        <source>setUTCHours</source>
        <translation>задать часы UTC</translation>
    </message>
    <message>
        <source>setUTCMilliseconds</source>
        <translation>задать миллисекунды UTC</translation>
    </message>
    <message>
        <source>setUTCMinutes</source>
        <translation>задать минуты UTC</translation>
    </message>
    <message>
        <source>setUTCMonth</source>
        <translation>задать месяц UTC</translation>
    </message>
    <message>
        <source>setUTCSeconds</source>
        <translation>задать секунды UTC</translation>
    </message>
    <message>
        <source>addDays</source>
        <translation>добавить дни</translation>
    </message>
    <message>
        <source>ndays</source>
        <translation>число дней</translation>
    </message>
    <message>
        <source>addMSecs</source>
        <translation>добавить миллисекунды</translation>
    </message>
    <message>
        <source>msecs</source>
        <translation>миллисекунды</translation>
    </message>
    <message>
        <source>addMonths</source>
        <translation>добавить месяцы</translation>
    </message>
    <message>
        <source>nmonths</source>
        <translation>число месяцев</translation>
    </message>
    <message>
        <source>addSecs</source>
        <translation>добавить секунды</translation>
    </message>
    <message>
        <source>secs</source>
        <translation>секунды</translation>
    </message>
    <message>
        <source>addYears</source>
        <translation>добавить годы</translation>
    </message>
    <message>
        <source>nyears</source>
        <translation>число лет</translation>
    </message>
    <message>
        <source>Set array</source>
        <translation>Задать массив</translation>
    </message>
    <message>
        <source>array</source>
        <translation>массив</translation>
    </message>
    <message>
        <source>Set array silent</source>
        <translation>Задать массив без события</translation>
    </message>
    <message>
        <source>Append</source>
        <translation>Добавить в конец</translation>
    </message>
    <message>
        <source>item</source>
        <translation>элемент</translation>
    </message>
    <message>
        <source>Prepend</source>
        <translation>Добавить в начало</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>i</source>
        <translation>i</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>from</source>
        <translation>откуда</translation>
    </message>
    <message>
        <source>to</source>
        <translation>куда</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Сортировать</translation>
    </message>
    <message>
        <source>Sort numeric</source>
        <translation>Сортировать как числа</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Изменить размер</translation>
    </message>
    <message>
        <source>newLength</source>
        <translation>новая длина</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Запустить таймер</translation>
    </message>
    <message>
        <source>Restart timer</source>
        <translation>Перезапустить таймер</translation>
    </message>
    <message>
        <source>Stop timer</source>
        <translation>Остановить таймер</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Open base64</source>
        <translation>Открыть base64</translation>
    </message>
    <message>
        <source>base64</source>
        <translation>base64</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>По ширине</translation>
    </message>
    <message>
        <source>Fit height</source>
        <translation>По высоте</translation>
    </message>
    <message>
        <source>Parse login</source>
        <translation>Parse: вход</translation>
    </message>
    <message>
        <source>login</source>
        <translation>логин</translation>
    </message>
    <message>
        <source>Parse logout</source>
        <translation>Parse: выход</translation>
    </message>
    <message>
        <source>Parse sign up</source>
        <translation>Parse: регистрация</translation>
    </message>
    <message>
        <source>additionalInfo</source>
        <translation>доп. сведения</translation>
    </message>
    <message>
        <source>Execute cloud function</source>
        <translation>Выполнить облачную функцию</translation>
    </message>
    <message>
        <source>Function name</source>
        <translation>Имя функции</translation>
    </message>
    <message>
        <source>Arguments json</source>
        <translation>Аргументы JSON</translation>
    </message>
    <message>
        <source>Open page by number</source>
        <translation>Открыть страницу по номеру</translation>
    </message>
    <message>
        <source>Open page by name</source>
        <translation>Открыть страницу по имени</translation>
    </message>
    <message>
        <source>Open page by id</source>
        <translation>Открыть страницу по идентификатору</translation>
    </message>
    <message>
        <source>Open next page</source>
        <translation>Открыть следующую страницу</translation>
    </message>
    <message>
        <source>Open prev page</source>
        <translation>Открыть предыдущую страницу</translation>
    </message>
    <message>
        <source>Execute custom script</source>
        <translation>Выполнить свой скрипт</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Закрыть приложение</translation>
    </message>
    <message>
        <source>Rotate the screen by 180 degree</source>
        <translation>Повернуть экран на 180 градусов</translation>
    </message>
    <message>
        <source>Print current page on default printer</source>
        <translation>Напечатать текущую страницу на принтере по умолчанию</translation>
    </message>
    <message>
        <source>Minimize all maximized items</source>
        <translation>Свернуть все развёрнутые элементы</translation>
    </message>
    <message>
        <source>Stop playing all media</source>
        <translation>Остановить воспроизведение всех медиафайлов</translation>
    </message>
    <message>
        <source>Save current page as image to default Documents folder</source>
        <translation>Сохранить текущую страницу как изображение в папку «Документы»</translation>
    </message>
    <message>
        <source>Save text to the file created in Documents folder</source>
        <translation>Сохранить текст в файл, созданный в папке «Документы»</translation>
    </message>
    <message>
        <source>If the specified URL scheme is handled by another app, OS launches that app and passes the URL to it.</source>
        <translation>Если указанную схему URL обрабатывает другое приложение, система запускает его и передаёт ему URL.</translation>
    </message>
    <message>
        <source>Open file in external app</source>
        <translation>Открыть файл во внешнем приложении</translation>
    </message>
    <message>
        <source>Unload pages, keep in memory only current page</source>
        <translation>Выгрузить страницы, оставив в памяти только текущую</translation>
    </message>
    <message>
        <source>Remove downloaded file by name, empty filename to remove all files</source>
        <translation>Удалить загруженный файл по имени; пустое имя удаляет все файлы</translation>
    </message>
    <message>
        <source>Removes all items from the cache</source>
        <translation>Удаляет все элементы из кэша</translation>
    </message>
    <message>
        <source>Start receiving data from sensors</source>
        <translation>Начать получать данные датчиков</translation>
    </message>
    <message>
        <source>Stop receiving data from sensors</source>
        <translation>Перестать получать данные датчиков</translation>
    </message>
    <message>
        <source>Manually fire Enter event</source>
        <translation>Вызвать событие «Вход» вручную</translation>
    </message>
    <message>
        <source>Manually fire Press event</source>
        <translation>Вызвать событие «Нажатие» вручную</translation>
    </message>
    <message>
        <source>Manually fire Click event</source>
        <translation>Вызвать событие «Щелчок» вручную</translation>
    </message>
    <message>
        <source>Manually fire Double click event</source>
        <translation>Вызвать событие «Двойной щелчок» вручную</translation>
    </message>
    <message>
        <source>Set item x and y position, 0 is top-left side of parent, 1 is bottom-right side of parent</source>
        <translation>Задать положение элемента по x и y: 0 — левый верхний угол родителя, 1 — правый нижний</translation>
    </message>
    <message>
        <source>Set item width and height, 1 to fill parent width or height</source>
        <translation>Задать ширину и высоту элемента: 1 — во всю ширину или высоту родителя</translation>
    </message>
    <message>
        <source>Set item size and position, where lt is distance from parent top-left to item top-left, rb is distance from parent bottom-right to item bottom-right</source>
        <translation>Задать размер и положение элемента: lt — расстояние от левого верхнего угла родителя до левого верхнего угла элемента, rb — от правого нижнего угла родителя до правого нижнего угла элемента</translation>
    </message>
    <message>
        <source>Reset item size and position</source>
        <translation>Сбросить размер и положение элемента</translation>
    </message>
    <message>
        <source>Bring item to front of all items</source>
        <translation>Поместить элемент поверх всех элементов</translation>
    </message>
    <message>
        <source>Send item to back of all items</source>
        <translation>Поместить элемент под все элементы</translation>
    </message>
    <message>
        <source>Maximize item</source>
        <translation>Развернуть элемент</translation>
    </message>
    <message>
        <source>Minimize item</source>
        <translation>Свернуть элемент</translation>
    </message>
    <message>
        <source>Minimize maximizing or maximize minimizing</source>
        <translation>Свернуть развёрнутый или развернуть свёрнутый элемент</translation>
    </message>
    <message>
        <source>Save the item as image to default Documents folder</source>
        <translation>Сохранить элемент как изображение в папку «Документы»</translation>
    </message>
    <message>
        <source>Set bitmap scale, scale = 1 is default</source>
        <translation>Задать масштаб растра; 1 — по умолчанию</translation>
    </message>
    <message>
        <source>Show the item</source>
        <translation>Показать элемент</translation>
    </message>
    <message>
        <source>Hide the item</source>
        <translation>Скрыть элемент</translation>
    </message>
    <message>
        <source>Toggle item visibility</source>
        <translation>Переключить видимость элемента</translation>
    </message>
    <message>
        <source>Disable user interaction with the widget content</source>
        <translation>Запретить работу пользователя с содержимым виджета</translation>
    </message>
    <message>
        <source>Set item interactive to true or false</source>
        <translation>Сделать элемент интерактивным или нет</translation>
    </message>
    <message>
        <source>Disable input actions like Press, Click, Double Click</source>
        <translation>Отключить действия ввода: нажатие, щелчок, двойной щелчок</translation>
    </message>
    <message>
        <source>Set item visibility to true or false</source>
        <translation>Сделать элемент видимым или скрытым</translation>
    </message>
    <message>
        <source>Set item as the current item in parent container</source>
        <translation>Сделать элемент текущим в родительском контейнере</translation>
    </message>
    <message>
        <source>Manually fire Release event</source>
        <translation>Вызвать событие «Отпускание» вручную</translation>
    </message>
    <message>
        <source>Set item opacity from 0 to 1</source>
        <translation>Задать непрозрачность элемента от 0 до 1</translation>
    </message>
    <message>
        <source>Set item background color using hex color</source>
        <translation>Задать цвет фона элемента в шестнадцатеричном виде</translation>
    </message>
    <message>
        <source>Set item background gradient using hex color</source>
        <translation>Задать градиент фона элемента в шестнадцатеричном виде</translation>
    </message>
    <message>
        <source>Set item overlay color using hex color</source>
        <translation>Задать цвет наложения элемента в шестнадцатеричном виде</translation>
    </message>
    <message>
        <source>Set item blur strength, 0 is no blur</source>
        <translation>Задать силу размытия элемента; 0 — без размытия</translation>
    </message>
    <message>
        <source>Set item x position, 0 is left side of parent, 1 is right side of parent</source>
        <translation>Задать положение элемента по x: 0 — левый край родителя, 1 — правый</translation>
    </message>
    <message>
        <source>Set item y position, 0 is top side of parent, 1 is bottom side of parent</source>
        <translation>Задать положение элемента по y: 0 — верхний край родителя, 1 — нижний</translation>
    </message>
    <message>
        <source>Set item width, 1 to fill parent width</source>
        <translation>Задать ширину элемента; 1 — во всю ширину родителя</translation>
    </message>
    <message>
        <source>Set item height, 1 to fill parent height</source>
        <translation>Задать высоту элемента; 1 — во всю высоту родителя</translation>
    </message>
    <message>
        <source>Rotate item to newAngle degree, 0 is default</source>
        <translation>Повернуть элемент на угол newAngle в градусах; 0 — по умолчанию</translation>
    </message>
    <message>
        <source>Rotate item about the x to newAngle degree, 0 is default</source>
        <translation>Повернуть элемент вокруг оси x на угол newAngle в градусах; 0 — по умолчанию</translation>
    </message>
    <message>
        <source>Rotate item about the y to newAngle degree, 0 is default</source>
        <translation>Повернуть элемент вокруг оси y на угол newAngle в градусах; 0 — по умолчанию</translation>
    </message>
    <message>
        <source>Parallax movement effect. Set loops = 0 to stop animation. Direction = 1 - from left, 2 - from right, 3 - from top, 4 - from bottom</source>
        <translation>Эффект параллакса. loops = 0 останавливает анимацию. Направление: 1 — слева, 2 — справа, 3 — сверху, 4 — снизу</translation>
    </message>
    <message>
        <source>Scroll to required widget</source>
        <translation>Прокрутить к нужному виджету</translation>
    </message>
    <message>
        <source>Scroll to required widget by name</source>
        <translation>Прокрутить к нужному виджету по имени</translation>
    </message>
    <message>
        <source>Scroll to custom position</source>
        <translation>Прокрутить в заданное положение</translation>
    </message>
    <message>
        <source>Show playback panel</source>
        <translation>Показать панель воспроизведения</translation>
    </message>
    <message>
        <source>Hide playback panel</source>
        <translation>Скрыть панель воспроизведения</translation>
    </message>
    <message>
        <source>Start sql query insert or update. Use row id -1 to add new row, 0 to change last added row</source>
        <translation>Начать SQL-запрос вставки или изменения. Идентификатор строки -1 добавляет строку, 0 изменяет последнюю добавленную</translation>
    </message>
    <message>
        <source>Add field to sql query. You need to call Start sql query before</source>
        <translation>Добавить поле в SQL-запрос. Перед этим нужно начать SQL-запрос</translation>
    </message>
    <message>
        <source>Run sql query previously started with Sql query begin</source>
        <translation>Выполнить SQL-запрос, начатый действием начала SQL-запроса</translation>
    </message>
    <message>
        <source>Add or modify row by field name. Use row id -1 to add new row, 0 to change last added row</source>
        <translation>Добавить или изменить строку по имени поля. Идентификатор строки -1 добавляет строку, 0 изменяет последнюю добавленную</translation>
    </message>
    <message>
        <source>Add or modify row by field name from a json object. Empty `row id` will add new row. Example: `{&amp;#34;field1&amp;#34;:&amp;#34;field1 value&amp;#34;,&amp;#34;field2&amp;#34;:&amp;#34;field2 value&amp;#34;}`</source>
        <translation>Добавить или изменить строку по именам полей из объекта JSON. Пустой `row id` добавляет строку. Пример: `{&amp;#34;field1&amp;#34;:&amp;#34;field1 value&amp;#34;,&amp;#34;field2&amp;#34;:&amp;#34;field2 value&amp;#34;}`</translation>
    </message>
    <message>
        <source>Use row index -1 to add new row</source>
        <translation>Индекс строки -1 добавляет строку</translation>
    </message>
    <message>
        <source>Append text to the end</source>
        <translation>Добавить текст в конец</translation>
    </message>
    <message>
        <source>Prepend text to the beginning</source>
        <translation>Добавить текст в начало</translation>
    </message>
    <message>
        <source>Replaces every occurrence of the string search with the string replace</source>
        <translation>Заменяет каждое вхождение строки search строкой replace</translation>
    </message>
    <message>
        <source>Open next image</source>
        <translation>Открыть следующее изображение</translation>
    </message>
    <message>
        <source>Open previous image</source>
        <translation>Открыть предыдущее изображение</translation>
    </message>
    <message>
        <source>Open image by index</source>
        <translation>Открыть изображение по индексу</translation>
    </message>
    <message>
        <source>Run custom javascript code, i.e. `alert&amp;#40;document.title + document.location&amp;#41;`</source>
        <translation>Выполнить свой код JavaScript, например `alert&amp;#40;document.title + document.location&amp;#41;`</translation>
    </message>
    <message>
        <source>Go back to previous page</source>
        <translation>Вернуться на предыдущую страницу</translation>
    </message>
    <message>
        <source>Go forward to next page</source>
        <translation>Перейти на следующую страницу</translation>
    </message>
    <message>
        <source>Stops loading the current url</source>
        <translation>Останавливает загрузку текущего URL</translation>
    </message>
    <message>
        <source>Reload the current url</source>
        <translation>Перезагружает текущий URL</translation>
    </message>
    <message>
        <source>Loads the specified html content to the web view</source>
        <translation>Загружает заданное HTML-содержимое в веб-представление</translation>
    </message>
    <message>
        <source>Play next video in playlist</source>
        <translation>Воспроизвести следующее видео списка</translation>
    </message>
    <message>
        <source>Play next prev in playlist</source>
        <translation>Воспроизвести предыдущее видео списка</translation>
    </message>
    <message>
        <source>Play video by number</source>
        <translation>Воспроизвести видео по номеру</translation>
    </message>
    <message>
        <source>Change the center position of the map in geographical coordinates: latitude and longitude</source>
        <translation>Изменить центр карты в географических координатах: широта и долгота</translation>
    </message>
    <message>
        <source>Show place on map</source>
        <translation>Показать место на карте</translation>
    </message>
    <message>
        <source>Search for nearby places by place name, will be saved into the foundPlacesList property</source>
        <translation>Искать места рядом по названию; результат сохраняется в свойство foundPlacesList</translation>
    </message>
    <message>
        <source>Select found place by index</source>
        <translation>Выбрать найденное место по индексу</translation>
    </message>
    <message>
        <source>Get places for current address, will be saved into the placesList property</source>
        <translation>Получить места для текущего адреса; результат сохраняется в свойство placesList</translation>
    </message>
    <message>
        <source>Select place by index</source>
        <translation>Выбрать место по индексу</translation>
    </message>
    <message>
        <source>Set zoom level from 1 to 21</source>
        <translation>Задать масштаб от 1 до 21</translation>
    </message>
    <message>
        <source>Run custom javascript code</source>
        <translation>Выполнить свой код JavaScript</translation>
    </message>
    <message>
        <source>Gets selected address or map center address</source>
        <translation>Получает выбранный адрес или адрес центра карты</translation>
    </message>
    <message>
        <source>Get places of selected address</source>
        <translation>Получить места выбранного адреса</translation>
    </message>
    <message>
        <source>Retrieve current user location address, city, country</source>
        <translation>Узнать адрес, город и страну пользователя по его местоположению</translation>
    </message>
    <message>
        <source>Retrieve current user location by ip, city and country only</source>
        <translation>Узнать город и страну пользователя по IP</translation>
    </message>
    <message>
        <source>Open next video</source>
        <translation>Открыть следующее видео</translation>
    </message>
    <message>
        <source>Open previous video</source>
        <translation>Открыть предыдущее видео</translation>
    </message>
    <message>
        <source>Open video by index</source>
        <translation>Открыть видео по индексу</translation>
    </message>
    <message>
        <source>Show next frame</source>
        <translation>Показать следующий кадр</translation>
    </message>
    <message>
        <source>Show prev frame</source>
        <translation>Показать предыдущий кадр</translation>
    </message>
    <message>
        <source>Save camera frame to image</source>
        <translation>Сохранить кадр камеры как изображение</translation>
    </message>
    <message>
        <source>Click item at index</source>
        <translation>Щёлкнуть элемент по индексу</translation>
    </message>
    <message>
        <source>Toggle checked state</source>
        <translation>Переключить отметку</translation>
    </message>
    <message>
        <source>Set current index by text</source>
        <translation>Выбрать текущий индекс по тексту</translation>
    </message>
    <message>
        <source>Set current index by value</source>
        <translation>Выбрать текущий индекс по значению</translation>
    </message>
    <message>
        <source>Sets focus on the widget</source>
        <translation>Передаёт фокус виджету</translation>
    </message>
    <message>
        <source>Sets the size of the model to size. If size is greater than the current size, empty elements are added to the end. If size is less than the current size, elements are removed from the end.</source>
        <translation>Задаёт размер модели. Если он больше текущего, в конец добавляются пустые элементы; если меньше, элементы удаляются с конца.</translation>
    </message>
    <message>
        <source>Select date, YYYY-MM-DD, i.e. 2018-09-27</source>
        <translation>Выбрать дату в формате ГГГГ-ММ-ДД, например 2018-09-27</translation>
    </message>
    <message>
        <source>Select date interval, YYYY-MM-DD, i.e. 2018-09-27</source>
        <translation>Выбрать интервал дат в формате ГГГГ-ММ-ДД, например 2018-09-27</translation>
    </message>
    <message>
        <source>Show calendar for date, YYYY-MM-DD, i.e. 2018-09-27</source>
        <translation>Показать календарь на дату в формате ГГГГ-ММ-ДД, например 2018-09-27</translation>
    </message>
    <message>
        <source>Show calendar for year, i.e. 2017</source>
        <translation>Показать календарь на год, например 2017</translation>
    </message>
    <message>
        <source>Show calendar for month, 1 to 12</source>
        <translation>Показать календарь на месяц, от 1 до 12</translation>
    </message>
    <message>
        <source>Appends the string newValue onto the end of this string</source>
        <translation>Добавляет строку newValue в конец этой строки</translation>
    </message>
    <message>
        <source>Prepends the string newValue to the beginning of this string</source>
        <translation>Добавляет строку newValue в начало этой строки</translation>
    </message>
    <message>
        <source>Replaces every occurrence of the string between Begin and End with the string Newstring</source>
        <translation>Заменяет каждое вхождение строки между Begin и End строкой Newstring</translation>
    </message>
    <message>
        <source>Removes n characters from the string, starting at the given position index</source>
        <translation>Удаляет n символов из строки, начиная с позиции index</translation>
    </message>
    <message>
        <source>This function returns a section of the string. This string is treated as a sequence of fields separated by the character, separator</source>
        <translation>Возвращает часть строки: строка считается последовательностью полей, разделённых символом separator</translation>
    </message>
    <message>
        <source>Sets a string that has whitespace removed from the start and the end, and that has each sequence of internal whitespace replaced with a single space</source>
        <translation>Задаёт строку без пробелов в начале и в конце, в которой каждая последовательность пробелов внутри заменена одним пробелом</translation>
    </message>
    <message>
        <source>Sets a substring that contains the n leftmost characters of the string</source>
        <translation>Задаёт подстроку из n крайних левых символов строки</translation>
    </message>
    <message>
        <source>Sets a substring that contains the n rightmost characters of the string</source>
        <translation>Задаёт подстроку из n крайних правых символов строки</translation>
    </message>
    <message>
        <source>Sets an uppercase copy of the string</source>
        <translation>Задаёт копию строки в верхнем регистре</translation>
    </message>
    <message>
        <source>Sets an lowercase copy of the string</source>
        <translation>Задаёт копию строки в нижнем регистре</translation>
    </message>
    <message>
        <source>Truncates the string at the given position index</source>
        <translation>Обрезает строку на позиции index</translation>
    </message>
    <message>
        <source>Calculate hashes of current string: MD5, SHA1, SHA-256, SHA-512. Result will saved into hashMd5, hashSha1, hashSha256, hashSha512 properties and String hashed event will be emitted</source>
        <translation>Вычислить хеши текущей строки: MD5, SHA1, SHA-256, SHA-512. Результат сохраняется в свойства hashMd5, hashSha1, hashSha256, hashSha512, и наступает событие «Хеш строки вычислен»</translation>
    </message>
    <message>
        <source>Encrypt string using AES encryption algorithm. Result will saved into cryptedString property and String crypted event will be emitted</source>
        <translation>Зашифровать строку алгоритмом AES. Результат сохраняется в свойство cryptedString, и наступает событие «Строка зашифрована»</translation>
    </message>
    <message>
        <source>Decrypt string using AES encryption algorithm. Result will saved into cryptedString property and String crypted event will be emitted</source>
        <translation>Расшифровать строку алгоритмом AES. Результат сохраняется в свойство cryptedString, и наступает событие «Строка зашифрована»</translation>
    </message>
    <message>
        <source>Sets absolute value of a number</source>
        <translation>Задаёт модуль числа</translation>
    </message>
    <message>
        <source>Rounds a number up to the next largest whole number</source>
        <translation>Округляет число вверх до ближайшего целого</translation>
    </message>
    <message>
        <source>Sets the largest integer less than or equal to a given number</source>
        <translation>Задаёт наибольшее целое, не превышающее число</translation>
    </message>
    <message>
        <source>Sets the largest of two numbers</source>
        <translation>Задаёт большее из двух чисел</translation>
    </message>
    <message>
        <source>Sets the lowest-valued of two numbers</source>
        <translation>Задаёт меньшее из двух чисел</translation>
    </message>
    <message>
        <source>Sets a integer random number in the range min-max</source>
        <translation>Задаёт случайное целое число в диапазоне min–max</translation>
    </message>
    <message>
        <source>Sets a floating random number in the range min-max</source>
        <translation>Задаёт случайное дробное число в диапазоне min–max</translation>
    </message>
    <message>
        <source>Sets the square root of a number</source>
        <translation>Задаёт квадратный корень числа</translation>
    </message>
    <message>
        <source>Sets the number to the exponent power</source>
        <translation>Возводит число в степень exponent</translation>
    </message>
    <message>
        <source>Sets the natural logarithm of a number</source>
        <translation>Задаёт натуральный логарифм числа</translation>
    </message>
    <message>
        <source>Sets the cosine of the current number</source>
        <translation>Задаёт косинус текущего числа</translation>
    </message>
    <message>
        <source>Sets the sine of the current number</source>
        <translation>Задаёт синус текущего числа</translation>
    </message>
    <message>
        <source>Sets the tangent of the current number</source>
        <translation>Задаёт тангенс текущего числа</translation>
    </message>
    <message>
        <source>E.g. en-US, ko-KR. Empty locale will use current user locale.</source>
        <translation>Например en-US, ko-KR. Пустая локаль — локаль пользователя.</translation>
    </message>
    <message>
        <source>Empty dateString to set current date, Unix timestamp in milliseconds or string value representing a date, specified in a format RFC 2822 or ISO 8601</source>
        <translation>Пустая dateString задаёт текущую дату; иначе — отметка времени Unix в миллисекундах или строка с датой в формате RFC 2822 или ISO 8601</translation>
    </message>
    <message>
        <source>Sets the Date object to the time represented by a number of milliseconds since January 1, 1970, 00:00:00 UTC</source>
        <translation>Задаёт дату по числу миллисекунд с 1 января 1970 года, 00:00:00 UTC</translation>
    </message>
    <message>
        <source>Sets the Date object to the time represented by a number of seconds since January 1, 1970, 00:00:00 UTC</source>
        <translation>Задаёт дату по числу секунд с 1 января 1970 года, 00:00:00 UTC</translation>
    </message>
    <message>
        <source>tooltip</source>
        <translation>подсказка</translation>
    </message>
    <message>
        <source>Event when any item property is changed</source>
        <translation>Событие при изменении любого свойства элемента</translation>
    </message>
    <message>
        <source>Event when visible object has been instantiated</source>
        <translation>Событие при создании видимого объекта</translation>
    </message>
    <message>
        <source>Event when visible object has been destruction</source>
        <translation>Событие при уничтожении видимого объекта</translation>
    </message>
    <message>
        <source>Event when any page was opened</source>
        <translation>Событие при открытии любой страницы</translation>
    </message>
    <message>
        <source>Event when leave any page</source>
        <translation>Событие при уходе с любой страницы</translation>
    </message>
    <message>
        <source>Event when application state changed</source>
        <translation>Событие при изменении состояния приложения</translation>
    </message>
    <message>
        <source>Event when project is opened</source>
        <translation>Событие при открытии проекта</translation>
    </message>
    <message>
        <source>Event when project orientation changed</source>
        <translation>Событие при изменении ориентации проекта</translation>
    </message>
    <message>
        <source>Event when device orientation changed</source>
        <translation>Событие при изменении ориентации устройства</translation>
    </message>
    <message>
        <source>Event when sensor data changed</source>
        <translation>Событие при изменении данных датчика</translation>
    </message>
    <message>
        <source>Event when any item is maximized</source>
        <translation>Событие при развёртывании любого элемента</translation>
    </message>
    <message>
        <source>Event when any item is minimized</source>
        <translation>Событие при свёртывании любого элемента</translation>
    </message>
    <message>
        <source>Event when key is pressed</source>
        <translation>Событие при нажатии клавиши</translation>
    </message>
    <message>
        <source>Event when key is released</source>
        <translation>Событие при отпускании клавиши</translation>
    </message>
    <message>
        <source>Event when key is hold</source>
        <translation>Событие при удержании клавиши</translation>
    </message>
    <message>
        <source>Event when back is pressed on Android device</source>
        <translation>Событие при нажатии «Назад» на устройстве Android</translation>
    </message>
    <message>
        <source>Event when mouse is pressed on page or widget</source>
        <translation>Событие при нажатии кнопки мыши на странице или виджете</translation>
    </message>
    <message>
        <source>Event when mouse is released on page or widget</source>
        <translation>Событие при отпускании кнопки мыши на странице или виджете</translation>
    </message>
    <message>
        <source>Event when mouse is moved on page or widget</source>
        <translation>Событие при движении мыши по странице или виджету</translation>
    </message>
    <message>
        <source>Event when mouse over page or widget</source>
        <translation>Событие при наведении мыши на страницу или виджет</translation>
    </message>
    <message>
        <source>Event when network connection is changed</source>
        <translation>Событие при изменении сетевого подключения</translation>
    </message>
    <message>
        <source>Event when any item is minimized end</source>
        <translation>Событие по окончании свёртывания любого элемента</translation>
    </message>
    <message>
        <source>Event when any item is maximized end</source>
        <translation>Событие по окончании развёртывания любого элемента</translation>
    </message>
    <message>
        <source>Event when swipe left</source>
        <translation>Событие при жесте влево</translation>
    </message>
    <message>
        <source>Event when swipe right</source>
        <translation>Событие при жесте вправо</translation>
    </message>
    <message>
        <source>Event when swipe up</source>
        <translation>Событие при жесте вверх</translation>
    </message>
    <message>
        <source>Event when swipe down</source>
        <translation>Событие при жесте вниз</translation>
    </message>
    <message>
        <source>Event when event when incoming url is delivered</source>
        <translation>Событие при получении входящего URL</translation>
    </message>
    <message>
        <source>Event when received content or file from other app</source>
        <translation>Событие при получении содержимого или файла из другого приложения</translation>
    </message>
    <message>
        <source>Event when received contact</source>
        <translation>Событие при получении контакта</translation>
    </message>
    <message>
        <source>Event when file sharing finished</source>
        <translation>Событие по окончании передачи файла</translation>
    </message>
    <message>
        <source>Event when camera or photo picker closed</source>
        <translation>Событие при закрытии выбора камеры или фото</translation>
    </message>
    <message>
        <source>Event when push notification is received</source>
        <translation>Событие при получении push-уведомления</translation>
    </message>
    <message>
        <source>Event when system dark mode is changed</source>
        <translation>Событие при изменении тёмного режима системы</translation>
    </message>
    <message>
        <source>Event when the page was opened</source>
        <translation>Событие при открытии этой страницы</translation>
    </message>
    <message>
        <source>Event when leave the page</source>
        <translation>Событие при уходе с этой страницы</translation>
    </message>
    <message>
        <source>Event when current page is changed</source>
        <translation>Событие при смене текущей страницы</translation>
    </message>
    <message>
        <source>Event before open page</source>
        <translation>Событие перед открытием страницы</translation>
    </message>
    <message>
        <source>Event when mouse is pressed on the page or widget on the page</source>
        <translation>Событие при нажатии кнопки мыши на странице или виджете на ней</translation>
    </message>
    <message>
        <source>Event when mouse is released</source>
        <translation>Событие при отпускании кнопки мыши</translation>
    </message>
    <message>
        <source>Event when double clicked on the page</source>
        <translation>Событие при двойном щелчке по странице</translation>
    </message>
    <message>
        <source>Event when page item is maximized</source>
        <translation>Событие при развёртывании элемента страницы</translation>
    </message>
    <message>
        <source>Event when page item is minimized</source>
        <translation>Событие при свёртывании элемента страницы</translation>
    </message>
    <message>
        <source>Event when mouse over page</source>
        <translation>Событие при наведении мыши на страницу</translation>
    </message>
    <message>
        <source>Event when page loaded</source>
        <translation>Событие при загрузке страницы</translation>
    </message>
    <message>
        <source>Event when the item is maximized or minimized</source>
        <translation>Событие при развёртывании или свёртывании элемента</translation>
    </message>
    <message>
        <source>Event when item is maximized</source>
        <translation>Событие при развёртывании элемента</translation>
    </message>
    <message>
        <source>Event when item is minimized</source>
        <translation>Событие при свёртывании элемента</translation>
    </message>
    <message>
        <source>Event when item is hidden</source>
        <translation>Событие при скрытии элемента</translation>
    </message>
    <message>
        <source>Event when item is shown</source>
        <translation>Событие при показе элемента</translation>
    </message>
    <message>
        <source>Event when visibility is toggled</source>
        <translation>Событие при переключении видимости</translation>
    </message>
    <message>
        <source>Event when mouse/touch is pressed</source>
        <translation>Событие при нажатии мышью или касанием</translation>
    </message>
    <message>
        <source>Event when mouse/touch is pressed or released</source>
        <translation>Событие при нажатии или отпускании мышью или касанием</translation>
    </message>
    <message>
        <source>Event when mouse/touch is released or canceled</source>
        <translation>Событие при отпускании или отмене нажатия мышью или касанием</translation>
    </message>
    <message>
        <source>Event when mouse/touch is clicked</source>
        <translation>Событие при щелчке мышью или касании</translation>
    </message>
    <message>
        <source>Event when double clicked</source>
        <translation>Событие при двойном щелчке</translation>
    </message>
    <message>
        <source>Event when mouse/touch is hold</source>
        <translation>Событие при удержании мышью или касанием</translation>
    </message>
    <message>
        <source>Event while mouse with button pressed moved inside widget</source>
        <translation>Событие при движении мыши с нажатой кнопкой внутри виджета</translation>
    </message>
    <message>
        <source>Event when mouse over widget</source>
        <translation>Событие при наведении мыши на виджет</translation>
    </message>
    <message>
        <source>Event when mouse out widget</source>
        <translation>Событие при уходе мыши с виджета</translation>
    </message>
    <message>
        <source>Event when item loaded</source>
        <translation>Событие при загрузке элемента</translation>
    </message>
    <message>
        <source>Event when the item is the current item in parent container</source>
        <translation>Событие, когда элемент становится текущим в родительском контейнере</translation>
    </message>
    <message>
        <source>Event when the item is not current item in parent container</source>
        <translation>Событие, когда элемент перестаёт быть текущим в родительском контейнере</translation>
    </message>
    <message>
        <source>Zoom out gesture</source>
        <translation>Жест уменьшения</translation>
    </message>
    <message>
        <source>Zoom in gesture</source>
        <translation>Жест увеличения</translation>
    </message>
    <message>
        <source>Event when drag started</source>
        <translation>Событие при начале перетаскивания</translation>
    </message>
    <message>
        <source>Event when dropped</source>
        <translation>Событие при сбросе</translation>
    </message>
    <message>
        <source>Event when database is updated</source>
        <translation>Событие при обновлении базы данных</translation>
    </message>
    <message>
        <source>Event when database is changed</source>
        <translation>Событие при изменении базы данных</translation>
    </message>
    <message>
        <source>Event when database rows count changed</source>
        <translation>Событие при изменении числа строк базы данных</translation>
    </message>
    <message>
        <source>Event when database row is removed</source>
        <translation>Событие при удалении строки базы данных</translation>
    </message>
    <message>
        <source>Event when database row is added</source>
        <translation>Событие при добавлении строки базы данных</translation>
    </message>
    <message>
        <source>Event when database data is changed</source>
        <translation>Событие при изменении данных базы данных</translation>
    </message>
    <message>
        <source>Event when database query successful</source>
        <translation>Событие при успешном запросе к базе данных</translation>
    </message>
    <message>
        <source>Event when database query error</source>
        <translation>Событие при ошибке запроса к базе данных</translation>
    </message>
    <message>
        <source>Event when database query error or successful</source>
        <translation>Событие при ошибке или успехе запроса к базе данных</translation>
    </message>
    <message>
        <source>Event while scrolling</source>
        <translation>Событие во время прокрутки</translation>
    </message>
    <message>
        <source>Event when start scrolling</source>
        <translation>Событие при начале прокрутки</translation>
    </message>
    <message>
        <source>Event when stop scrolling</source>
        <translation>Событие при окончании прокрутки</translation>
    </message>
    <message>
        <source>Event when content is scrolled down</source>
        <translation>Событие при прокрутке содержимого вниз</translation>
    </message>
    <message>
        <source>Event when content is scrolled up</source>
        <translation>Событие при прокрутке содержимого вверх</translation>
    </message>
    <message>
        <source>Event when content is scrolled left</source>
        <translation>Событие при прокрутке содержимого влево</translation>
    </message>
    <message>
        <source>Event when content is scrolled right</source>
        <translation>Событие при прокрутке содержимого вправо</translation>
    </message>
    <message>
        <source>Event when content size is changed</source>
        <translation>Событие при изменении размера содержимого</translation>
    </message>
    <message>
        <source>Event when current index is changed</source>
        <translation>Событие при изменении текущего индекса</translation>
    </message>
    <message>
        <source>Event when text is changed</source>
        <translation>Событие при изменении текста</translation>
    </message>
    <message>
        <source>Event when link is clicked</source>
        <translation>Событие при щелчке по ссылке</translation>
    </message>
    <message>
        <source>Event when text is scrolled</source>
        <translation>Событие при прокрутке текста</translation>
    </message>
    <message>
        <source>Event when scroll is finished</source>
        <translation>Событие по окончании прокрутки</translation>
    </message>
    <message>
        <source>Event when next image is displayed</source>
        <translation>Событие при показе следующего изображения</translation>
    </message>
    <message>
        <source>Event when prev image is displayed</source>
        <translation>Событие при показе предыдущего изображения</translation>
    </message>
    <message>
        <source>Event when current image is changed</source>
        <translation>Событие при смене текущего изображения</translation>
    </message>
    <message>
        <source>Event when current image is converted to Base64</source>
        <translation>Событие при преобразовании текущего изображения в Base64</translation>
    </message>
    <message>
        <source>Event when playing started</source>
        <translation>Событие при начале воспроизведения</translation>
    </message>
    <message>
        <source>Event when playing stopped</source>
        <translation>Событие при остановке воспроизведения</translation>
    </message>
    <message>
        <source>Event when playing paused</source>
        <translation>Событие при паузе воспроизведения</translation>
    </message>
    <message>
        <source>Event when page is loaded</source>
        <translation>Событие при загрузке страницы</translation>
    </message>
    <message>
        <source>Event when error is raised</source>
        <translation>Событие при возникновении ошибки</translation>
    </message>
    <message>
        <source>Event when page loading progress is changed</source>
        <translation>Событие при изменении хода загрузки страницы</translation>
    </message>
    <message>
        <source>Event when url is changed</source>
        <translation>Событие при изменении URL</translation>
    </message>
    <message>
        <source>Event when current video is changed</source>
        <translation>Событие при смене текущего видео</translation>
    </message>
    <message>
        <source>Event when google api is loaded</source>
        <translation>Событие при загрузке Google API</translation>
    </message>
    <message>
        <source>Event when map is shown</source>
        <translation>Событие при показе карты</translation>
    </message>
    <message>
        <source>Event when map coordinates is changed</source>
        <translation>Событие при изменении координат карты</translation>
    </message>
    <message>
        <source>Event when map address is ready</source>
        <translation>Событие, когда адрес на карте готов</translation>
    </message>
    <message>
        <source>Event when user click on map to add marker</source>
        <translation>Событие при щелчке пользователя по карте для добавления метки</translation>
    </message>
    <message>
        <source>Event when places list is ready</source>
        <translation>Событие, когда список мест готов</translation>
    </message>
    <message>
        <source>Event when found places list is ready</source>
        <translation>Событие, когда список найденных мест готов</translation>
    </message>
    <message>
        <source>Event when found place index is changed, when user click on marker</source>
        <translation>Событие при смене индекса найденного места, когда пользователь щёлкает по метке</translation>
    </message>
    <message>
        <source>Event when next video is displayed</source>
        <translation>Событие при показе следующего видео</translation>
    </message>
    <message>
        <source>Event when prev video is displayed</source>
        <translation>Событие при показе предыдущего видео</translation>
    </message>
    <message>
        <source>Event when next frame is shown</source>
        <translation>Событие при показе следующего кадра</translation>
    </message>
    <message>
        <source>Event when prev frame is shown</source>
        <translation>Событие при показе предыдущего кадра</translation>
    </message>
    <message>
        <source>Event when camera frame was captured</source>
        <translation>Событие при захвате кадра камеры</translation>
    </message>
    <message>
        <source>Event when pin is clicked</source>
        <translation>Событие при щелчке по метке</translation>
    </message>
    <message>
        <source>Event when current value is changed</source>
        <translation>Событие при изменении текущего значения</translation>
    </message>
    <message>
        <source>Event when selection is cleared</source>
        <translation>Событие при снятии выделения</translation>
    </message>
    <message>
        <source>Event when chat avatar photo is clicked</source>
        <translation>Событие при щелчке по фото аватара в чате</translation>
    </message>
    <message>
        <source>Event when Row to string, Row to json or Column to string ready</source>
        <translation>Событие, когда готов результат «Строка в текст», «Строка в JSON» или «Столбец в текст»</translation>
    </message>
    <message>
        <source>Event when item is checked</source>
        <translation>Событие при отметке элемента</translation>
    </message>
    <message>
        <source>Event when item is unchecked</source>
        <translation>Событие при снятии отметки элемента</translation>
    </message>
    <message>
        <source>Event when checked state is toggled</source>
        <translation>Событие при переключении отметки</translation>
    </message>
    <message>
        <source>Event when index is changed</source>
        <translation>Событие при изменении индекса</translation>
    </message>
    <message>
        <source>Event when return is pressed</source>
        <translation>Событие при нажатии Return</translation>
    </message>
    <message>
        <source>Event when user has pressed Ok</source>
        <translation>Событие, когда пользователь нажал «ОК»</translation>
    </message>
    <message>
        <source>Event when user has pressed Cancel</source>
        <translation>Событие, когда пользователь нажал «Отмена»</translation>
    </message>
    <message>
        <source>Event when the Return or Enter key is pressed or the text input loses focus</source>
        <translation>Событие при нажатии Return или Enter или при потере фокуса полем ввода</translation>
    </message>
    <message>
        <source>Event when the Return or Enter key is pressed or the text input loses focus and text was changed</source>
        <translation>Событие при нажатии Return или Enter или при потере фокуса полем ввода, если текст изменился</translation>
    </message>
    <message>
        <source>Event when current text is acceptable or not acceptable to input mask</source>
        <translation>Событие, когда текущий текст подходит или не подходит под маску ввода</translation>
    </message>
    <message>
        <source>Event when an element is about to receive focus</source>
        <translation>Событие, когда элемент вот-вот получит фокус</translation>
    </message>
    <message>
        <source>Event when an element is about to lose focus</source>
        <translation>Событие, когда элемент вот-вот потеряет фокус</translation>
    </message>
    <message>
        <source>Event when selected date is changed</source>
        <translation>Событие при изменении выбранной даты</translation>
    </message>
    <message>
        <source>Event when selected date interval is changed</source>
        <translation>Событие при изменении выбранного интервала дат</translation>
    </message>
    <message>
        <source>Event when record started</source>
        <translation>Событие при начале записи</translation>
    </message>
    <message>
        <source>Event when record paused</source>
        <translation>Событие при паузе записи</translation>
    </message>
    <message>
        <source>Event when record stopped</source>
        <translation>Событие при остановке записи</translation>
    </message>
    <message>
        <source>Event when record error</source>
        <translation>Событие при ошибке записи</translation>
    </message>
    <message>
        <source>Event when record state is changed</source>
        <translation>Событие при изменении состояния записи</translation>
    </message>
    <message>
        <source>Event init</source>
        <translation>Событие инициализации</translation>
    </message>
    <message>
        <source>Event update</source>
        <translation>Событие обновления</translation>
    </message>
    <message>
        <source>Event load</source>
        <translation>Событие загрузки</translation>
    </message>
    <message>
        <source>Event save</source>
        <translation>Событие сохранения</translation>
    </message>
    <message>
        <source>Event start</source>
        <translation>Событие запуска</translation>
    </message>
    <message>
        <source>Event pause</source>
        <translation>Событие паузы</translation>
    </message>
    <message>
        <source>Event Stop</source>
        <translation>Событие остановки</translation>
    </message>
    <message>
        <source>Array item added</source>
        <translation>Элемент массива добавлен</translation>
    </message>
    <message>
        <source>Array item removed</source>
        <translation>Элемент массива удалён</translation>
    </message>
</context>
<context>
    <name>CMapModelCommand</name>
    <message>
        <source>Add key item on delegate</source>
        <translation>Добавить ключ на делегат</translation>
    </message>
    <message>
        <source>Add text item on delegate</source>
        <translation>Добавить текст на делегат</translation>
    </message>
    <message>
        <source>Add image item on delegate</source>
        <translation>Добавить изображение на делегат</translation>
    </message>
    <message>
        <source>Change item key on delegate</source>
        <translation>Изменить ключ элемента делегата</translation>
    </message>
    <message>
        <source>Change item text on delegate</source>
        <translation>Изменить текст элемента делегата</translation>
    </message>
    <message>
        <source>Change item image on delegate</source>
        <translation>Изменить изображение элемента делегата</translation>
    </message>
    <message>
        <source>Move item on delegate</source>
        <translation>Переместить элемент делегата</translation>
    </message>
    <message>
        <source>Remove item on delegate</source>
        <translation>Удалить элемент делегата</translation>
    </message>
</context>
<context>
    <name>CMediaActions</name>
    <message>
        <source>the list is empty</source>
        <translation>список пуст</translation>
    </message>
    <message>
        <source>no item at that index</source>
        <translation>нет элемента с таким номером</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>нет имени файла</translation>
    </message>
    <message>
        <source>the frame rate must be 1 to 360</source>
        <translation>частота кадров должна быть от 1 до 360</translation>
    </message>
    <message>
        <source>the block keeps no list</source>
        <translation>у блока нет списка</translation>
    </message>
    <message>
        <source>already at that item</source>
        <translation>уже на этом элементе</translation>
    </message>
</context>
<context>
    <name>CModelReader</name>
    <message>
        <source>The file does not hold a project model.</source>
        <translation>Файл не содержит модели проекта.</translation>
    </message>
    <message>
        <source>The project model has no format number.</source>
        <translation>У модели проекта нет номера формата.</translation>
    </message>
    <message>
        <source>This file was created by a newer version of Quillora. Please update the application.</source>
        <translation>Этот файл создан более новой версией Quillora. Обновите приложение.</translation>
    </message>
    <message>
        <source>The project model has no project object.</source>
        <translation>В модели проекта нет объекта проекта.</translation>
    </message>
    <message>
        <source>The project model nests its pages and groups more than %1 levels deep.</source>
        <translation>Страницы и группы в модели проекта вложены глубже %1 уровней.</translation>
    </message>
    <message>
        <source>The project model is damaged: %1 (line %2).</source>
        <translation>Модель проекта повреждена: %1 (строка %2).</translation>
    </message>
</context>
<context>
    <name>CModelXmlDevice</name>
    <message>
        <source>The project model is truncated.</source>
        <translation>Модель проекта обрезана.</translation>
    </message>
    <message>
        <source>The project model is damaged or too large.</source>
        <translation>Модель проекта повреждена или слишком велика.</translation>
    </message>
    <message>
        <source>The project model is damaged.</source>
        <translation>Модель проекта повреждена.</translation>
    </message>
    <message>
        <source>The file does not hold a project model.</source>
        <translation>Файл не содержит модели проекта.</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Прервано</translation>
    </message>
    <message>
        <source>The project model cannot be read.</source>
        <translation>Модель проекта не удаётся прочитать.</translation>
    </message>
    <message>
        <source>The project model is too large.</source>
        <translation>Модель проекта слишком велика.</translation>
    </message>
</context>
<context>
    <name>CMoveItemCommand</name>
    <message>
        <source>Move item in hierarchy</source>
        <translation>Переместить объект в дереве</translation>
    </message>
    <message>
        <source>Move items in hierarchy</source>
        <translation>Переместить объекты в дереве</translation>
    </message>
</context>
<context>
    <name>CNetworkRules</name>
    <message>
        <source>not a usable address</source>
        <translation>адрес непригоден</translation>
    </message>
    <message>
        <source>only http and https addresses can be used</source>
        <translation>можно использовать только адреса http и https</translation>
    </message>
    <message>
        <source>plain http is allowed only to this computer or to an address of the project; use https</source>
        <translation>http без шифрования разрешён только к этому компьютеру или к адресу проекта; используйте https</translation>
    </message>
</context>
<context>
    <name>CObjectImportForm</name>
    <message>
        <source>Import project</source>
        <translation>Импорт проекта</translation>
    </message>
    <message>
        <source>Add item</source>
        <translation>Добавить элемент</translation>
    </message>
</context>
<context>
    <name>CObjectImporterModule</name>
    <message>
        <source>&lt;h3&gt;This file was created by a newer version of </source>
        <translation>&lt;h3&gt;Этот файл создан более новой версией </translation>
    </message>
    <message>
        <source>Import a project...</source>
        <translation>Импортировать проект...</translation>
    </message>
    <message>
        <source>Some imported actions named objects that were not imported. They now name no object; choose their objects again:</source>
        <translation>Некоторые импортированные действия ссылались на объекты, которые не были импортированы. Теперь они не ссылаются ни на какой объект; выберите их объекты заново:</translation>
    </message>
    <message>
        <source>Its first page holds no item.</source>
        <translation>На его первой странице нет ни одного элемента.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Файл не удаётся прочитать.</translation>
    </message>
    <message>
        <source>The component &quot;%1&quot; adds nothing.</source>
        <translation>Компонент «%1» ничего не добавляет.</translation>
    </message>
</context>
<context>
    <name>CPackageArchive</name>
    <message>
        <source>a symbolic link</source>
        <translation>символьная ссылка</translation>
    </message>
    <message>
        <source>an empty name</source>
        <translation>пустое имя</translation>
    </message>
    <message>
        <source>a backslash in the name</source>
        <translation>обратная косая черта в имени</translation>
    </message>
    <message>
        <source>an absolute path</source>
        <translation>абсолютный путь</translation>
    </message>
    <message>
        <source>a drive or device name</source>
        <translation>имя диска или устройства</translation>
    </message>
    <message>
        <source>a control character in the name</source>
        <translation>управляющий символ в имени</translation>
    </message>
    <message>
        <source>a reference to a parent folder</source>
        <translation>ссылка на родительскую папку</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Не удалось прочитать %1: %2</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Прервано</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Файл %1 не существует.</translation>
    </message>
    <message>
        <source>The package has more than %1 entries.</source>
        <translation>В пакете больше %1 элементов.</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: %2</source>
        <translation>Пропущен «%1»: %2</translation>
    </message>
    <message>
        <source>it leaves the folder</source>
        <translation>выходит за пределы папки</translation>
    </message>
    <message>
        <source>a folder of that name exists</source>
        <translation>папка с таким именем уже есть</translation>
    </message>
    <message>
        <source>Cannot create the folder for %1.</source>
        <translation>Не удалось создать папку для %1.</translation>
    </message>
    <message>
        <source>The package unpacks to more than %1 GiB.</source>
        <translation>Распакованный пакет занимает больше %1 ГиБ.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is not allowed: %2.</source>
        <translation>Имя «%1» недопустимо: %2.</translation>
    </message>
    <message>
        <source>The package has no member &quot;%1&quot;.</source>
        <translation>В пакете нет элемента «%1».</translation>
    </message>
    <message>
        <source>The member &quot;%1&quot; is not a file.</source>
        <translation>Элемент «%1» — не файл.</translation>
    </message>
    <message>
        <source>The member &quot;%1&quot; cannot be read.</source>
        <translation>Не удалось прочитать элемент «%1».</translation>
    </message>
    <message>
        <source>The member &quot;%1&quot; is damaged.</source>
        <translation>Элемент «%1» повреждён.</translation>
    </message>
    <message>
        <source>The member &quot;%1&quot; is too large.</source>
        <translation>Элемент «%1» слишком велик.</translation>
    </message>
    <message>
        <source>the disk may be full or not writable</source>
        <translation>возможно, диск заполнен или защищён от записи</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>его не удаётся прочитать</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>повреждён</translation>
    </message>
    <message>
        <source>not part of a project package</source>
        <translation>не входит в пакет проекта</translation>
    </message>
    <message>
        <source>Cannot move %1.</source>
        <translation>Не удалось переместить %1.</translation>
    </message>
    <message>
        <source>Cannot replace the folder %1.</source>
        <translation>Не удалось заменить папку %1.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 — это папка, а не файл.</translation>
    </message>
    <message>
        <source>The file %1 is not a Quillora project or is damaged.</source>
        <translation>Файл %1 не является проектом Quillora или повреждён.</translation>
    </message>
</context>
<context>
    <name>CPackageCheck</name>
    <message>
        <source>The file %1 is not a Quillora project or is damaged.</source>
        <translation>Файл %1 не является проектом Quillora или повреждён.</translation>
    </message>
    <message>
        <source>The project model of %1 is damaged.</source>
        <translation>Модель проекта в файле %1 повреждена.</translation>
    </message>
    <message>
        <source>The file %1 is not a Quillora project.</source>
        <translation>Файл %1 не является проектом Quillora.</translation>
    </message>
</context>
<context>
    <name>CPackageOpener</name>
    <message>
        <source>The package cannot be opened: no cache.</source>
        <translation>Не удалось открыть пакет: нет кэша.</translation>
    </message>
    <message>
        <source>The package holds no project.</source>
        <translation>В пакете нет проекта.</translation>
    </message>
    <message>
        <source>The project cannot be read.</source>
        <translation>Не удалось прочитать проект.</translation>
    </message>
</context>
<context>
    <name>CPackageServer</name>
    <message>
        <source>The package server did not start in time.</source>
        <translation>Сервер пакетов не запустился вовремя.</translation>
    </message>
    <message>
        <source>The package server ended before it was ready.</source>
        <translation>Сервер пакетов завершился, не успев запуститься.</translation>
    </message>
    <message>
        <source>python3 was not found.</source>
        <translation>python3 не найден.</translation>
    </message>
</context>
<context>
    <name>CParse</name>
    <message>
        <source>The project has no Parse server address.</source>
        <translation>В проекте не указан адрес сервера Parse.</translation>
    </message>
    <message>
        <source>The Parse server address &quot;%1&quot; is not usable.</source>
        <translation>Адрес сервера Parse «%1» нельзя использовать.</translation>
    </message>
    <message>
        <source>The Parse server address must use https, because the master key is sent with every request.</source>
        <translation>Адрес сервера Parse должен использовать https: мастер-ключ передаётся с каждым запросом.</translation>
    </message>
    <message>
        <source>The Parse server redirected the request; redirects are not followed.</source>
        <translation>Сервер Parse перенаправил запрос; перенаправления не выполняются.</translation>
    </message>
    <message>
        <source>The server answered with status %1.</source>
        <translation>Сервер ответил с кодом %1.</translation>
    </message>
    <message>
        <source>The Parse server did not answer in time, or its answer was too large.</source>
        <translation>Сервер Parse не ответил вовремя или его ответ слишком велик.</translation>
    </message>
    <message>
        <source>The Parse server did not answer with a JSON object.</source>
        <translation>Сервер Parse ответил не объектом JSON.</translation>
    </message>
</context>
<context>
    <name>CParseQueriesModel</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Класс</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Запрос</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Use cache</source>
        <translation>Использовать кэш</translation>
    </message>
</context>
<context>
    <name>CProject</name>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Не удалось прочитать файл %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is too large for a project model.</source>
        <translation>Файл %1 слишком велик для модели проекта.</translation>
    </message>
    <message>
        <source>The project could not be written without losing text.</source>
        <translation>Проект нельзя записать без потери текста.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>Не удалось записать файл %1: %2</translation>
    </message>
</context>
<context>
    <name>CPsdImporter</name>
    <message>
        <source>PSD Convertation</source>
        <translation>Преобразование PSD</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Converting failed</source>
        <translation>Преобразование не удалось</translation>
    </message>
    <message>
        <source>The image tool &quot;convert&quot; (ImageMagick) could not be started.</source>
        <translation>Не удалось запустить программу обработки изображений «convert» (ImageMagick).</translation>
    </message>
    <message>
        <source>Converting psd file...</source>
        <translation>Преобразование файла PSD...</translation>
    </message>
</context>
<context>
    <name>CPurchaseActions</name>
    <message>
        <source>In-app purchases are not available on this platform</source>
        <translation>Встроенные покупки на этой платформе недоступны</translation>
    </message>
</context>
<context>
    <name>CQmlEditor</name>
    <message>
        <source>User Script Editor</source>
        <translation>Редактор пользовательского скрипта</translation>
    </message>
    <message>
        <source>Unable to save %1: %2</source>
        <translation>Не удалось сохранить %1: %2</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Save the changes in Code Editor?&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Сохранить изменения в редакторе кода?&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Save and Run</source>
        <translation>Сохранить и запустить</translation>
    </message>
</context>
<context>
    <name>CResourceManager</name>
    <message>
        <source>No package is set.</source>
        <translation>Пакет не задан.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is not allowed.</source>
        <translation>Имя «%1» недопустимо.</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Файл %1 не существует.</translation>
    </message>
    <message>
        <source>The file %1 is too large.</source>
        <translation>Файл %1 слишком велик.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Не удалось прочитать %1: %2</translation>
    </message>
</context>
<context>
    <name>CSceneRecorder</name>
    <message>
        <source>No microphone found</source>
        <translation>Микрофон не найден</translation>
    </message>
    <message>
        <source>The Music folder cannot be written</source>
        <translation>Не удаётся записать в папку «Музыка»</translation>
    </message>
</context>
<context>
    <name>CScriptArgumentEditor</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Object:</source>
        <translation>Объект:</translation>
    </message>
    <message>
        <source>Property:</source>
        <translation>Свойство:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Значение:</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Код:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Comparison Operator</source>
        <translation>Оператор сравнения</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>equal to (==)</source>
        <translation>равно (==)</translation>
    </message>
    <message>
        <source>not equal (!=)</source>
        <translation>не равно (!=)</translation>
    </message>
    <message>
        <source>greater than (&gt;)</source>
        <translation>больше (&gt;)</translation>
    </message>
    <message>
        <source>less than (&lt;)</source>
        <translation>меньше (&lt;)</translation>
    </message>
    <message>
        <source>greater than or equal to (&gt;=)</source>
        <translation>больше или равно (&gt;=)</translation>
    </message>
    <message>
        <source>less than or equal to (&lt;=)</source>
        <translation>меньше или равно (&lt;=)</translation>
    </message>
    <message>
        <source>contains (includes)</source>
        <translation>содержит (includes)</translation>
    </message>
    <message>
        <source>not contains (!includes)</source>
        <translation>не содержит (!includes)</translation>
    </message>
    <message>
        <source>starts with (startsWith)</source>
        <translation>начинается с (startsWith)</translation>
    </message>
    <message>
        <source>not starts with (!startsWith)</source>
        <translation>не начинается с (!startsWith)</translation>
    </message>
    <message>
        <source>ends with (endsWith)</source>
        <translation>заканчивается на (endsWith)</translation>
    </message>
    <message>
        <source>not ends with (!endsWith)</source>
        <translation>не заканчивается на (!endsWith)</translation>
    </message>
    <message>
        <source>Argument:</source>
        <translation>Аргумент:</translation>
    </message>
    <message>
        <source>Property name</source>
        <translation>Имя свойства</translation>
    </message>
    <message>
        <source>Variable 1</source>
        <translation>Переменная 1</translation>
    </message>
    <message>
        <source>Variable 2</source>
        <translation>Переменная 2</translation>
    </message>
</context>
<context>
    <name>CScriptUndoCommand</name>
    <message>
        <source>Add action to %1</source>
        <translation>Добавить действие к %1</translation>
    </message>
    <message>
        <source>Remove action from %1</source>
        <translation>Удалить действие из %1</translation>
    </message>
    <message>
        <source>Update action of %1</source>
        <translation>Изменить действие %1</translation>
    </message>
    <message>
        <source>Move action from %1 to %2</source>
        <translation>Перенести действие из %1 в %2</translation>
    </message>
    <message>
        <source>invalid object</source>
        <translation>недопустимый объект</translation>
    </message>
</context>
<context>
    <name>CScriptViews</name>
    <message>
        <source>not shown</source>
        <translation>не показан</translation>
    </message>
    <message>
        <source>this view cannot do that</source>
        <translation>это представление так не умеет</translation>
    </message>
</context>
<context>
    <name>CScriptsEditor</name>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>Click to add a new action</source>
        <translation>Нажмите, чтобы добавить новое действие</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Click to delete the selected action</source>
        <translation>Нажмите, чтобы удалить выбранное действие</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Condition:</source>
        <translation>Условие:</translation>
    </message>
    <message>
        <source>Disable to show events and actions for the selected object only</source>
        <translation>Снимите, чтобы показывать события и действия только выбранного объекта</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Показать все</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Документация</translation>
    </message>
    <message>
        <source>Arguments</source>
        <translation>Аргументы</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>Действие:</translation>
    </message>
    <message>
        <source>Select action</source>
        <translation>Выберите действие</translation>
    </message>
    <message>
        <source>IF (condition)</source>
        <translation>ЕСЛИ (условие)</translation>
    </message>
    <message>
        <source>Conditional statement</source>
        <translation>Условный оператор</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Анимация</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Specifies the easing curve used for the animation</source>
        <translation>Кривая сглаживания анимации</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Длительность:</translation>
    </message>
    <message>
        <source>Duration of the animation, in milliseconds</source>
        <translation>Длительность анимации в миллисекундах</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> мс</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Повторы</translation>
    </message>
    <message>
        <source>Count:</source>
        <translation>Количество:</translation>
    </message>
    <message>
        <source>Infinity</source>
        <translation>Бесконечно</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Интервал:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Generated script</source>
        <translation>Созданный скрипт</translation>
    </message>
    <message>
        <source>Select an action to run.</source>
        <translation>Выберите действие для запуска.</translation>
    </message>
    <message>
        <source>No project is open.</source>
        <translation>Проект не открыт.</translation>
    </message>
    <message>
        <source>The action is not complete.</source>
        <translation>Действие заполнено не полностью.</translation>
    </message>
    <message>
        <source>Actions are paused.</source>
        <translation>Действия приостановлены.</translation>
    </message>
    <message>
        <source>The live view shows no page.</source>
        <translation>Окно просмотра не показывает страницу.</translation>
    </message>
    <message>
        <source>The target no longer exists.</source>
        <translation>Цель больше не существует.</translation>
    </message>
    <message>
        <source>The target is not on the shown page.</source>
        <translation>Цель не на показанной странице.</translation>
    </message>
</context>
<context>
    <name>CScriptsEditorArgumentMenu</name>
    <message>
        <source>Property</source>
        <translation>Свойство</translation>
    </message>
    <message>
        <source>Const argument</source>
        <translation>Константа</translation>
    </message>
    <message>
        <source>Event 1</source>
        <translation>Событие 1</translation>
    </message>
    <message>
        <source>Event 2</source>
        <translation>Событие 2</translation>
    </message>
</context>
<context>
    <name>CScriptsModel</name>
    <message>
        <source>Type</source>
        <comment>Script table</comment>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Source</source>
        <comment>Script table</comment>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Event</source>
        <comment>Script table</comment>
        <translation>Событие</translation>
    </message>
    <message>
        <source>Target</source>
        <comment>Script table</comment>
        <translation>Цель</translation>
    </message>
    <message>
        <source>Action</source>
        <comment>Script table</comment>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Delay</source>
        <comment>Script table</comment>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>Repeats</source>
        <comment>Script table</comment>
        <translation>Повторы</translation>
    </message>
    <message>
        <source>Repeat interval</source>
        <comment>Script table</comment>
        <translation>Интервал повтора</translation>
    </message>
    <message>
        <source>Arguments</source>
        <comment>Script table</comment>
        <translation>Аргументы</translation>
    </message>
    <message>
        <source>IF (condition)</source>
        <comment>Script table</comment>
        <translation>ЕСЛИ (условие)</translation>
    </message>
    <message>
        <source>Third argument</source>
        <comment>Script table</comment>
        <translation>Третий аргумент</translation>
    </message>
    <message>
        <source>4Third argument</source>
        <comment>Script table</comment>
        <translation>4-й аргумент</translation>
    </message>
    <message>
        <source>5Third argument</source>
        <comment>Script table</comment>
        <translation>5-й аргумент</translation>
    </message>
    <message>
        <source>6Third argument</source>
        <comment>Script table</comment>
        <translation>6-й аргумент</translation>
    </message>
    <message>
        <source>Animation type</source>
        <comment>Script table</comment>
        <translation>Тип анимации</translation>
    </message>
    <message>
        <source>Animation duration</source>
        <comment>Script table</comment>
        <translation>Длительность анимации</translation>
    </message>
    <message>
        <source>Item whose event triggers an action. To change the cell value, double-click the cell</source>
        <comment>Script table</comment>
        <translation>Элемент, событие которого запускает действие. Чтобы изменить значение, дважды щёлкните ячейку</translation>
    </message>
    <message>
        <source>Event that triggers an action. To change the cell value, double-click the cell</source>
        <comment>Script table</comment>
        <translation>Событие, которое запускает действие. Чтобы изменить значение, дважды щёлкните ячейку</translation>
    </message>
    <message>
        <source>Item for which the action is triggered. To change the cell value, double-click the cell</source>
        <comment>Script table</comment>
        <translation>Элемент, для которого выполняется действие. Чтобы изменить значение, дважды щёлкните ячейку</translation>
    </message>
    <message>
        <source>To change the cell value, double-click the cell.</source>
        <comment>Script table</comment>
        <translation>Чтобы изменить значение, дважды щёлкните ячейку.</translation>
    </message>
    <message>
        <source>To delay an action, use the Delay field. Enter the time in milliseconds. When the event occurs, the action will be executed only after the set time.</source>
        <comment>Script table</comment>
        <translation>Чтобы отложить действие, укажите задержку в миллисекундах. Когда произойдёт событие, действие выполнится только по истечении этого времени.</translation>
    </message>
    <message>
        <source>Set project property</source>
        <translation>Задать свойство проекта</translation>
    </message>
    <message>
        <source>Set project style option</source>
        <translation>Задать параметр стиля проекта</translation>
    </message>
    <message>
        <source>Set project font option</source>
        <translation>Задать параметр шрифта проекта</translation>
    </message>
    <message>
        <source>Set page property</source>
        <translation>Задать свойство страницы</translation>
    </message>
    <message>
        <source>Set page style option</source>
        <translation>Задать параметр стиля страницы</translation>
    </message>
    <message>
        <source>Set page font option</source>
        <translation>Задать параметр шрифта страницы</translation>
    </message>
    <message>
        <source>Set group property</source>
        <translation>Задать свойство группы</translation>
    </message>
    <message>
        <source>Set group style option</source>
        <translation>Задать параметр стиля группы</translation>
    </message>
    <message>
        <source>Set group font option</source>
        <translation>Задать параметр шрифта группы</translation>
    </message>
    <message>
        <source>Set property</source>
        <translation>Задать свойство</translation>
    </message>
    <message>
        <source>Set style option</source>
        <translation>Задать параметр стиля</translation>
    </message>
    <message>
        <source>Set font option</source>
        <translation>Задать параметр шрифта</translation>
    </message>
    <message>
        <source>Set content property</source>
        <translation>Задать свойство содержимого</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>Actions/Common</source>
        <translation>Действия/Общие</translation>
    </message>
    <message>
        <source>Actions/Animation</source>
        <translation>Действия/Анимация</translation>
    </message>
    <message>
        <source>Actions/Database</source>
        <translation>Действия/База данных</translation>
    </message>
    <message>
        <source>Actions/Firebase</source>
        <translation>Действия/Firebase</translation>
    </message>
    <message>
        <source>Actions/Content</source>
        <translation>Действия/Содержимое</translation>
    </message>
    <message>
        <source>Parse</source>
        <translation>Parse</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Недопустимо</translation>
    </message>
    <message>
        <source>Add trigger</source>
        <translation>Добавить триггер</translation>
    </message>
    <message>
        <source>Add triggers</source>
        <translation>Добавить триггеры</translation>
    </message>
    <message>
        <source>Remove trigger</source>
        <translation>Удалить триггер</translation>
    </message>
    <message>
        <source>Remove triggers</source>
        <translation>Удалить триггеры</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Связь</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 у %2</translation>
    </message>
    <message>
        <source>&lt;Select event&gt;</source>
        <translation>&lt;Выберите событие&gt;</translation>
    </message>
    <message>
        <source>Unknown event</source>
        <translation>Неизвестное событие</translation>
    </message>
    <message>
        <source>&lt;Select action&gt;</source>
        <translation>&lt;Выберите действие&gt;</translation>
    </message>
    <message>
        <source>&lt;Select page&gt;</source>
        <translation>&lt;Выберите страницу&gt;</translation>
    </message>
    <message>
        <source>Unknown action</source>
        <translation>Неизвестное действие</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Infinity</source>
        <translation>Бесконечно</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>IF %1</source>
        <comment>a condition in the Actions table</comment>
        <translation>ЕСЛИ %1</translation>
    </message>
    <message>
        <source>Script code: %1</source>
        <comment>an argument given as code</comment>
        <translation>Код скрипта: %1</translation>
    </message>
    <message>
        <source>Set %1</source>
        <comment>an action that sets the named property</comment>
        <translation>Установить %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a page&apos;s title and its number in the project, for pages of one title</comment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>CSourceCheck</name>
    <message>
        <source>The XML declares entities of its own at line %1, column %2; such files are not read.</source>
        <translation>XML объявляет собственные сущности (строка %1, столбец %2); такие файлы не читаются.</translation>
    </message>
    <message>
        <source>The XML nests deeper than %1 levels at line %2, column %3.</source>
        <translation>Вложенность XML глубже %1 уровней: строка %2, столбец %3.</translation>
    </message>
    <message>
        <source>The XML cannot be read at line %1, column %2: %3</source>
        <translation>XML не читается: строка %1, столбец %2: %3</translation>
    </message>
    <message>
        <source>The XML holds no element.</source>
        <translation>В XML нет ни одного элемента.</translation>
    </message>
    <message>
        <source>The JSON nests deeper than %1 levels at line %2, column %3.</source>
        <translation>Вложенность JSON глубже %1 уровней: строка %2, столбец %3.</translation>
    </message>
    <message>
        <source>The JSON cannot be read at line %1, column %2: %3</source>
        <translation>JSON не читается: строка %1, столбец %2: %3</translation>
    </message>
</context>
<context>
    <name>CSqlActionsProcessor</name>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n строка</numerusform>
            <numerusform>%n строки</numerusform>
            <numerusform>%n строк</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CSqlDataColumnsCommand</name>
    <message>
        <source>Update columns</source>
        <translation>Обновить столбцы</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; cannot be opened.</source>
        <translation>Не удаётся открыть базу данных «%1».</translation>
    </message>
    <message>
        <source>The table of the database &quot;%1&quot; cannot be read.</source>
        <translation>Не удаётся прочитать таблицу базы данных «%1».</translation>
    </message>
</context>
<context>
    <name>CSqlDataModel</name>
    <message>
        <source>Change table data value.</source>
        <translation>Изменение значения в таблице данных.</translation>
    </message>
</context>
<context>
    <name>CSqlDataRowCommand</name>
    <message>
        <source>Insert row</source>
        <translation>Вставка строки</translation>
    </message>
    <message>
        <source>Delete row</source>
        <translation>Удаление строки</translation>
    </message>
</context>
<context>
    <name>CSqlModel</name>
    <message>
        <source>Only a query that reads rows can run for a block.</source>
        <translation>Для блока может выполняться только запрос, который читает строки.</translation>
    </message>
</context>
<context>
    <name>CStylePropertyCommand</name>
    <message>
        <source>Change item style</source>
        <translation>Изменить стиль элемента</translation>
    </message>
</context>
<context>
    <name>CTableFieldsDialog</name>
    <message>
        <source>Select fields</source>
        <translation>Выбор полей</translation>
    </message>
    <message>
        <source>Tick the fields the table shows, and drag them into the order it shows them in. With none ticked it shows every field.</source>
        <translation>Отметьте поля, которые показывает таблица, и перетащите их в нужном порядке. Если не отмечено ни одно поле, показываются все поля.</translation>
    </message>
</context>
<context>
    <name>CTableView</name>
    <message>
        <source>Copy file name</source>
        <translation>Копировать имя файла</translation>
    </message>
    <message>
        <source>Paste file name</source>
        <translation>Вставить имя файла</translation>
    </message>
    <message>
        <source>Rename file</source>
        <translation>Переименовать файл</translation>
    </message>
</context>
<context>
    <name>CTemplateTexts</name>
    <message>
        <source>Blank</source>
        <translation>Пустой</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Базовый</translation>
    </message>
    <message>
        <source>Article</source>
        <translation>Статья</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Обложка</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Навигация</translation>
    </message>
    <message>
        <source>Master page</source>
        <translation>Мастер-страница</translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation>Страница 1</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Заголовок статьи</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Вступление</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Основной текст</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Подзаголовок</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Headline of the article</source>
        <translation>Заголовок статьи</translation>
    </message>
    <message>
        <source>A short lead that tells what the article is about.</source>
        <translation>Короткое вступление о том, чему посвящена статья.</translation>
    </message>
    <message>
        <source>The text of the article.</source>
        <translation>Текст статьи.</translation>
    </message>
    <message>
        <source>Title of the issue</source>
        <translation>Название выпуска</translation>
    </message>
    <message>
        <source>Write your text here.</source>
        <translation>Напишите здесь свой текст.</translation>
    </message>
    <message>
        <source>Your title</source>
        <translation>Ваш заголовок</translation>
    </message>
</context>
<context>
    <name>CTransformBlockCommand</name>
    <message>
        <source>Convert</source>
        <translation>Преобразовать</translation>
    </message>
</context>
<context>
    <name>CVariables</name>
    <message>
        <source>Quillora project (*.vxa)</source>
        <translation>Проект Quillora (*.vxa)</translation>
    </message>
    <message>
        <source>Quillora files (*.vxa *.vxc *.quillorax)</source>
        <translation>Файлы Quillora (*.vxa *.vxc *.quillorax)</translation>
    </message>
</context>
<context>
    <name>CWebAddress</name>
    <message>
        <source>No web address is given.</source>
        <translation>Веб-адрес не указан.</translation>
    </message>
    <message>
        <source>Only http and https addresses open in a web page block.</source>
        <translation>В блоке веб-страницы открываются только адреса http и https.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a web address.</source>
        <translation>«%1» — не веб-адрес.</translation>
    </message>
</context>
<context>
    <name>CWebAddressNote</name>
    <message>
        <source>Opens %1</source>
        <translation>Откроется %1</translation>
    </message>
</context>
<context>
    <name>CWebMapActions</name>
    <message>
        <source>no location-by-address service is available</source>
        <translation>служба определения местоположения по адресу недоступна</translation>
    </message>
</context>
<context>
    <name>CXmlEditor</name>
    <message>
        <source>Project XML Editor</source>
        <translation>XML-редактор проекта</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Unable to save %1: %2</source>
        <translation>Не удалось сохранить %1: %2</translation>
    </message>
</context>
<context>
    <name>CameraContent</name>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Камера не найдена</translation>
    </message>
    <message>
        <source>default camera</source>
        <translation>камера по умолчанию</translation>
    </message>
    <message>
        <source>no camera</source>
        <translation>нет камеры</translation>
    </message>
    <message>
        <source>the camera has no front or rear position</source>
        <translation>у камеры нет положения «фронтальная» или «тыловая»</translation>
    </message>
</context>
<context>
    <name>ChartLegend</name>
    <message>
        <source>and %1 more</source>
        <translation>и ещё %1</translation>
    </message>
</context>
<context>
    <name>ChartsContent</name>
    <message>
        <source>all %1 rows</source>
        <translation>все строки (%1)</translation>
    </message>
    <message>
        <source>first %1 of %2 rows</source>
        <translation>первые %1 строк из %2</translation>
    </message>
    <message>
        <source>first %1 of %2 rows, scale of all</source>
        <translation>первые %1 строк из %2, шкала по всем</translation>
    </message>
</context>
<context>
    <name>ColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Выбор цвета</translation>
    </message>
    <message>
        <source>HSV </source>
        <translation>HSV </translation>
    </message>
    <message>
        <source>RGBA </source>
        <translation>RGBA </translation>
    </message>
    <message>
        <source>T</source>
        <translation>Т</translation>
    </message>
    <message>
        <source>F</source>
        <translation>Ф</translation>
    </message>
    <message>
        <source>C</source>
        <translation>Ц</translation>
    </message>
    <message>
        <source>G</source>
        <translation>Г</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Пипетка</translation>
    </message>
</context>
<context>
    <name>ComponentContent</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>The component&apos;s QML file cannot be loaded</source>
        <translation>Не удалось загрузить QML-файл компонента</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>the component has no %1 function</source>
        <translation>у компонента нет функции %1</translation>
    </message>
</context>
<context>
    <name>DioramaContent</name>
    <message>
        <source>no item at that index</source>
        <translation>нет элемента с таким номером</translation>
    </message>
</context>
<context>
    <name>GalleryContent</name>
    <message>
        <source>this gallery&apos;s album is off</source>
        <translation>альбом этой галереи выключен</translation>
    </message>
</context>
<context>
    <name>IInspector</name>
    <message>
        <source>Widget</source>
        <translation>Виджет</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Геометрия</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Interactive</source>
        <translation>Интерактивность</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Презентация</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>AllInOne</source>
        <translation>Все в одном</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Недопустимый</translation>
    </message>
</context>
<context>
    <name>LottieContent</name>
    <message>
        <source>The animation file is missing or larger than 64 MiB</source>
        <translation>Файл анимации отсутствует или больше 64 МиБ</translation>
    </message>
</context>
<context>
    <name>MapContent</name>
    <message>
        <source>Map tiles unavailable: offline</source>
        <translation>Фрагменты карты недоступны: нет сети</translation>
    </message>
    <message>
        <source>Map tiles unavailable: no tile service configured</source>
        <translation>Фрагменты карты недоступны: не настроен сервис фрагментов</translation>
    </message>
    <message>
        <source>Location not available</source>
        <translation>Местоположение недоступно</translation>
    </message>
    <message>
        <source>Search unavailable: no geocoding service configured</source>
        <translation>Поиск недоступен: служба геокодирования не настроена</translation>
    </message>
    <message>
        <source>No place found</source>
        <translation>Место не найдено</translation>
    </message>
    <message>
        <source>Search failed: %1</source>
        <translation>Ошибка поиска: %1</translation>
    </message>
    <message>
        <source>the map shows a web page</source>
        <translation>карта показывает веб-страницу</translation>
    </message>
    <message>
        <source>no geocoding service is configured</source>
        <translation>служба геокодирования не настроена</translation>
    </message>
    <message>
        <source>there is no place at that index</source>
        <translation>нет места с таким номером</translation>
    </message>
    <message>
        <source>not a coordinate</source>
        <translation>это не координата</translation>
    </message>
    <message>
        <source>no place or address given</source>
        <translation>не указаны место или адрес</translation>
    </message>
    <message>
        <source>no place name given</source>
        <translation>не указано название места</translation>
    </message>
    <message>
        <source>no place is selected</source>
        <translation>место не выбрано</translation>
    </message>
    <message>
        <source>the zoom is from 1 to 21</source>
        <translation>масштаб должен быть от 1 до 21</translation>
    </message>
    <message>
        <source>the map shows no web page</source>
        <translation>карта не показывает веб-страницу</translation>
    </message>
    <message>
        <source>there are no markers</source>
        <translation>маркеров нет</translation>
    </message>
    <message>
        <source>the map has no search box</source>
        <translation>у карты нет поля поиска</translation>
    </message>
    <message>
        <source>location not available</source>
        <translation>местоположение недоступно</translation>
    </message>
</context>
<context>
    <name>Model3DContent</name>
    <message>
        <source>3D view needs OpenGL</source>
        <translation>Для 3D-вида нужен OpenGL</translation>
    </message>
    <message>
        <source>The model file is missing or larger than 64 MiB</source>
        <translation>Файл модели отсутствует или больше 64 МиБ</translation>
    </message>
</context>
<context>
    <name>Model3DScene</name>
    <message>
        <source>The model file cannot be read</source>
        <translation>Не удалось прочитать файл модели</translation>
    </message>
</context>
<context>
    <name>ParseQueryDialog</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Class name</source>
        <translation>Имя класса</translation>
    </message>
    <message>
        <source>Order by</source>
        <translation>Сортировать по</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Предел</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Ключи</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Use cache</source>
        <translation>Использовать кэш</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Условие</translation>
    </message>
    <message>
        <source>Check json</source>
        <translation>Проверить JSON</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Надпись</translation>
    </message>
    <message>
        <source>Ok!</source>
        <translation>OK!</translation>
    </message>
    <message>
        <source>Parse query</source>
        <translation>Запрос Parse</translation>
    </message>
</context>
<context>
    <name>PdfViewerContent</name>
    <message>
        <source>The PDF file cannot be read</source>
        <translation>Не удалось прочитать файл PDF</translation>
    </message>
    <message>
        <source>no such page</source>
        <translation>нет такой страницы</translation>
    </message>
</context>
<context>
    <name>PlayerExitGuard</name>
    <message>
        <source>The password is wrong. The project stays open.</source>
        <translation>Пароль неверен. Проект остаётся открытым.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Enter the password to close the project:</source>
        <translation>Введите пароль, чтобы закрыть проект:</translation>
    </message>
</context>
<context>
    <name>PlayerRequests</name>
    <message>
        <source>Videos (*.mp4 *.webm *.ogv *.mkv *.mov *.avi)</source>
        <translation>Видео (*.mp4 *.webm *.ogv *.mkv *.mov *.avi)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</source>
        <translation>Изображения (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</translation>
    </message>
    <message>
        <source>Choose a video</source>
        <translation>Выберите видео</translation>
    </message>
    <message>
        <source>Choose a photo</source>
        <translation>Выберите фото</translation>
    </message>
</context>
<context>
    <name>PlayerWindow</name>
    <message>
        <source>%1 - Quillora Preview</source>
        <comment>the preview window&apos;s title: the previewed device</comment>
        <translation>%1 - Предпросмотр Quillora</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Quillora: Unable to init</source>
        <comment>Viewer</comment>
        <translation>Quillora: не удалось запустить</translation>
    </message>
    <message>
        <source>Quillora: Unable to init</source>
        <comment>Designer</comment>
        <translation>Quillora: не удалось запустить</translation>
    </message>
</context>
<context>
    <name>QMainWindow</name>
    <message>
        <source>Undo: </source>
        <translation>Отменить: </translation>
    </message>
    <message>
        <source>Redo: </source>
        <translation>Повторить: </translation>
    </message>
</context>
<context>
    <name>RecordContent</name>
    <message>
        <source>Recorder</source>
        <translation>Диктофон</translation>
    </message>
    <message>
        <source>default microphone</source>
        <translation>микрофон по умолчанию</translation>
    </message>
    <message>
        <source>not recording here</source>
        <translation>запись здесь не ведётся</translation>
    </message>
</context>
<context>
    <name>VariableChip</name>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n элемент</numerusform>
            <numerusform>%n элемента</numerusform>
            <numerusform>%n элементов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>недоступно</translation>
    </message>
</context>
<context>
    <name>VideoContent</name>
    <message>
        <source>video playback unavailable on this machine</source>
        <translation>воспроизведение видео на этом компьютере недоступно</translation>
    </message>
    <message>
        <source>video format not supported on this machine</source>
        <translation>формат видео не поддерживается на этом компьютере</translation>
    </message>
    <message>
        <source>video file cannot be read</source>
        <translation>файл видео не читается</translation>
    </message>
    <message>
        <source>video cannot be played</source>
        <translation>видео не воспроизводится</translation>
    </message>
</context>
<context>
    <name>WebContent</name>
    <message>
        <source>no page is loaded</source>
        <translation>страница не загружена</translation>
    </message>
    <message>
        <source>no earlier page</source>
        <translation>нет предыдущей страницы</translation>
    </message>
    <message>
        <source>no later page</source>
        <translation>нет следующей страницы</translation>
    </message>
    <message>
        <source>the block shows its snapshot</source>
        <translation>блок показывает снимок</translation>
    </message>
    <message>
        <source>The page %1 could not be loaded: %2</source>
        <translation>Не удалось загрузить страницу %1: %2</translation>
    </message>
</context>
<context>
    <name>YouTubeContent</name>
    <message>
        <source>no video service configured</source>
        <translation>видеосервис не настроен</translation>
    </message>
    <message>
        <source>video service unreachable</source>
        <translation>видеосервис недоступен</translation>
    </message>
    <message>
        <source>not playing</source>
        <translation>не воспроизводится</translation>
    </message>
</context>
<context>
    <name>editor</name>
    <message>
        <source>Master page item</source>
        <translation>Элемент мастер-страницы</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановка</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Please wait…</source>
        <translation>Пожалуйста, подождите…</translation>
    </message>
</context>
</TS>
