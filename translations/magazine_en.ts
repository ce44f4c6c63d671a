<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AnimationContent</name>
    <message>
        <source>the animation has no frames to step through</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAceCodeEditor</name>
    <message>
        <source>Search...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAddRemoveItemCommand</name>
    <message numerus="yes">
        <source>Insert %n items</source>
        <translation>
            <numerusform>Insert %n item</numerusform>
            <numerusform>Insert %n items</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete %1 block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert %1 block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CArrangeAvailability</name>
    <message>
        <source>Needs three or more items: the first and the last keep their places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs three or more selected items: the outer ones keep their places</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAuthorizationWeb</name>
    <message>
        <source>&lt;h3&gt;No cloud address is configured.&lt;/h3&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Set the cloud site&apos;s address in the setting &quot;%1&quot; or in the environment variable %2.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;The page was not loaded.&lt;/h3&gt;&lt;p&gt;Its certificate was refused: %1&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBasePropertyCommand</name>
    <message>
        <source>Change base property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set user script</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBlock</name>
    <message>
        <source>text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>image gallery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>web view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>youtube video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pdf pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diorama</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3d model</source>
        <translation type="unfinished">3d model</translation>
    </message>
    <message>
        <source>chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>audio recorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>component</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pdf viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>http request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>boolean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in-app purchase</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBlockPropertiesCommand</name>
    <message>
        <source>Resize item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change item geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change items geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change item rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change items rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change item size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change items size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change item height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change items height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change item width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change items width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change item position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change items position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change item y position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change items y position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change item x position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change items x position</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCacheController</name>
    <message>
        <source>Aborted</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCacheFileRename</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Filename is empty</source>
        <translation>Filename is empty</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Invalid file name</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists</source>
        <translation>&quot;%1&quot; already exists</translation>
    </message>
    <message>
        <source>Can&apos;t rename file. Perhaps it&apos;s in use.</source>
        <translation>Can&apos;t rename file. Perhaps it&apos;s in use.</translation>
    </message>
</context>
<context>
    <name>CCacheJobs</name>
    <message>
        <source>The cache holds no project model to save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cache folder %1 cannot be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some files of the cache could not be removed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The package holds no project model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project model cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file was created by a newer version of Quillora. Update Quillora to open it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown property &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot copy %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough free disk space to unpack %1: it needs %2, and the disk of %3 has %4 free.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has been changed by another program.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCharacterMap</name>
    <message>
        <source>Icons</source>
        <translation>Icons</translation>
    </message>
    <message>
        <source>Search icon</source>
        <translation>Search icon</translation>
    </message>
    <message>
        <source>Icons by</source>
        <translation>Icons by</translation>
    </message>
</context>
<context>
    <name>CChartFill</name>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CChartModel</name>
    <message>
        <source>Series %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CChoicePopup</name>
    <message>
        <source>Type to filter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCodeEditor</name>
    <message>
        <source>The file name is not allowed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CColorWidget</name>
    <message>
        <source>Copy color</source>
        <translation>Copy color</translation>
    </message>
    <message>
        <source>Paste color</source>
        <translation>Paste color</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>White</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Select color...</source>
        <translation>Select color...</translation>
    </message>
</context>
<context>
    <name>CComponentActions</name>
    <message>
        <source>no item has that key</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CContentController</name>
    <message>
        <source>The application folders could not be created. Check that your home folder is writable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project cache is in use by another running copy of Quillora. Close it and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The QML engine could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scene could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start-up was stopped on request (QUILLORA_CORE_FAIL_INIT).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The content engine could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CContentTreeMenu</name>
    <message>
        <source>Open page</source>
        <translation type="unfinished">Open page</translation>
    </message>
    <message>
        <source>Add page</source>
        <translation type="unfinished">Add page</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation type="unfinished">Add group</translation>
    </message>
    <message>
        <source>Group blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste item into selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy style</source>
        <translation type="unfinished">Copy style</translation>
    </message>
    <message>
        <source>Paste style</source>
        <translation type="unfinished">Paste style</translation>
    </message>
    <message>
        <source>Insert action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Press</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select action...</source>
        <translation type="unfinished">Select action...</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation type="unfinished">Maximize</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished">Minimize</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation type="unfinished">Fade out</translation>
    </message>
</context>
<context>
    <name>CContentTreeView</name>
    <message>
        <source>Set items visible</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCreateItemCommand</name>
    <message>
        <source>Add page</source>
        <translation type="unfinished">Add page</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add group</source>
        <translation type="unfinished">Add group</translation>
    </message>
    <message>
        <source>Create group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page </source>
        <comment>Default title of a new page</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group </source>
        <comment>Default title of a new group</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDataAnalizer</name>
    <message>
        <source>the file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is not a picture that can be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>files of this kind cannot be added</source>
    </message>
    <message>
        <source>the model is larger than 64 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder holds nothing that can be added</source>
    </message>
    <message>
        <source>the file is no binary glTF 2 model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is not a 3D model of the kind its name says</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is no glTF model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file the model needs is not beside it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDataFetcher</name>
    <message>
        <source>The transfer took longer than %1 seconds and was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No address was given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a complete address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not name a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only http, https and file addresses can be read: &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; names no server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transfer was replaced by a newer one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server redirected to &quot;%1&quot;, which is not followed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data are larger than the limit of %1 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transfer was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a readable file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server answered with status %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data arrived for %1 seconds; the transfer was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDataProcessor</name>
    <message>
        <source>Process new data (1/4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process new data (2/4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process new data (3/4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process new data (4/4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysing new data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysing %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for files that belong together...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for empty pages...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: the files could not be identified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identifying %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: the files could not be copied into the project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caching %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caching %1 (%2 of %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caching files (0 of %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: the files could not be converted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking whether %1 needs converting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDataTableWriter</name>
    <message>
        <source>The table has %1 fields; a database table holds at most %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database is not open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file name was given for the database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database is not an SQLite database.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDataType</name>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QML add-ons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databases</source>
        <translation type="unfinished">Databases</translation>
    </message>
    <message>
        <source>Icon files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images and video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All supported files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDatabaseConverter</name>
    <message>
        <source>The source is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no table; export the spreadsheet as a web page (*.htm) first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a readable file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than the limit of %2 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The JSON has no element &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No folder was chosen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is nothing to import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; has no source address.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDatabaseModelCommand</name>
    <message>
        <source>Delete database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set name database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set database download on startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set database is local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new database</source>
        <translation type="unfinished">Create new database</translation>
    </message>
    <message>
        <source>Set database is translation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDatabasesModel</name>
    <message>
        <source>Folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished">File</translation>
    </message>
    <message>
        <source>Source path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recursive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key-value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numeric fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names on first line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample</source>
        <comment>ends a new database&apos;s name: sample rows</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty</source>
        <comment>ends a new database&apos;s name: no rows</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel</source>
        <comment>ends a new database&apos;s name: rows from Excel</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON</source>
        <comment>ends a new database&apos;s name: rows from JSON</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV</source>
        <comment>ends a new database&apos;s name: rows from CSV</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML</source>
        <comment>ends a new database&apos;s name: rows from XML</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>ends a new database&apos;s name: the files of a folder</comment>
        <translation type="unfinished">Folder</translation>
    </message>
    <message>
        <source>GoogleSheets</source>
        <comment>ends a new database&apos;s name: rows from Google Sheets</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FirebaseRealtimeDatabase</source>
        <comment>ends a new database&apos;s name: rows from Firebase</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDelegatePropertyCommand</name>
    <message>
        <source>Change item property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change item&apos;s font property %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDeviceList</name>
    <message>
        <source>Devices</source>
        <translation>Devices</translation>
    </message>
</context>
<context>
    <name>CDnDWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Click to select files or drag files here</source>
        <translation>Click to select files or drag files here</translation>
    </message>
</context>
<context>
    <name>CDownloadActions</name>
    <message>
        <source>no downloaded file of that name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file of that name is already downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no downloaded file at that index</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDownloadManager</name>
    <message>
        <source>No download address was given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a complete download address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only http and https addresses can be downloaded: &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download address &quot;%1&quot; names no server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in the application data folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is larger than the limit of %1 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server answered with status %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data arrived for %1 ms; the download was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download was redirected to a less safe address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; is already downloaded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEditor</name>
    <message>
        <source>Uploading to device</source>
        <translation>Uploading to device</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Expand panel</source>
        <translation>Expand panel</translation>
    </message>
    <message>
        <source>Add new code</source>
        <translation>Add new code</translation>
    </message>
    <message>
        <source>Run code</source>
        <translation>Run code</translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation>Clear log</translation>
    </message>
    <message>
        <source>Remove the code of the selected item</source>
        <translation>Remove the code of the selected item</translation>
    </message>
    <message>
        <source>Add action (Alt+A)</source>
        <translation>Add action (Alt+A)</translation>
    </message>
    <message>
        <source>Duplicate action (Ctrl+D)</source>
        <translation>Duplicate action (Ctrl+D)</translation>
    </message>
    <message>
        <source>Remove action (Del)</source>
        <translation>Remove action (Del)</translation>
    </message>
    <message>
        <source>Run action</source>
        <translation>Run action</translation>
    </message>
    <message>
        <source>Copy generated script to clipboard</source>
        <translation>Copy generated script to clipboard</translation>
    </message>
    <message>
        <source>Disable to show actions only for selected item</source>
        <translation>Disable to show actions only for selected item</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Editor preferences</source>
        <translation>Editor preferences</translation>
    </message>
    <message>
        <source>Windows video backend</source>
        <translation>Windows video backend</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Preview Device</source>
        <translation>Preview Device</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>User style</source>
        <translation>User style</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Align</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Arrange</translation>
    </message>
    <message>
        <source>Vertically by</source>
        <translation>Vertically by</translation>
    </message>
    <message>
        <source>Horizontally by</source>
        <translation>Horizontally by</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>Component</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Import...</translation>
    </message>
    <message>
        <source>Templates...</source>
        <translation>Templates...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Export to Mobile</source>
        <translation>Export to Mobile</translation>
    </message>
    <message>
        <source>Export to Windows</source>
        <translation>Export to Windows</translation>
    </message>
    <message>
        <source>Export to Mac</source>
        <translation>Export to Mac</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Add device...</source>
        <translation>Add device...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Open page</source>
        <translation>Open page</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Deselect</translation>
    </message>
    <message>
        <source>Turn forward</source>
        <translation>Turn forward</translation>
    </message>
    <message>
        <source>Turn back</source>
        <translation>Turn back</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Paste into</source>
        <translation>Paste into</translation>
    </message>
    <message>
        <source>Video Format Compatibility</source>
        <translation>Video Format Compatibility</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Mobile compatible</source>
        <translation>Mobile compatible</translation>
    </message>
    <message>
        <source>Single thread render</source>
        <translation>Single thread render</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Reset settings</translation>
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
        <translation>Hardware DXVA (beta)</translation>
    </message>
    <message>
        <source>Hardware D3D11 (beta)</source>
        <translation>Hardware D3D11 (beta)</translation>
    </message>
    <message>
        <source>Select file</source>
        <translation>Select file</translation>
    </message>
    <message>
        <source>Add page</source>
        <translation>Add page</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Add group</translation>
    </message>
    <message>
        <source>Group selected items</source>
        <translation>Group selected items</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Diorama</source>
        <translation>Diorama</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>3d model</source>
        <translation>3d model</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Http</source>
        <translation>Http</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Purchase</translation>
    </message>
    <message>
        <source>Pdf Viewer</source>
        <translation>Pdf Viewer</translation>
    </message>
    <message>
        <source>Convert to images</source>
        <translation>Convert to images</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>Slider</source>
        <translation>Slider</translation>
    </message>
    <message>
        <source>Text area</source>
        <translation>Text area</translation>
    </message>
    <message>
        <source>Text field</source>
        <translation>Text field</translation>
    </message>
    <message>
        <source>Tumbler</source>
        <translation>Tumbler</translation>
    </message>
    <message>
        <source>ImageButton</source>
        <translation>ImageButton</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Dial</translation>
    </message>
    <message>
        <source>Listview</source>
        <translation>Listview</translation>
    </message>
    <message>
        <source>Message box</source>
        <translation>Message box</translation>
    </message>
    <message>
        <source>String</source>
        <translation>String</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>Boolean</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Array</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Copy style</source>
        <translation>Copy style</translation>
    </message>
    <message>
        <source>Paste style</source>
        <translation>Paste style</translation>
    </message>
    <message>
        <source>Apply current style to page</source>
        <translation>Apply current style to page</translation>
    </message>
    <message>
        <source>Apply current style to project</source>
        <translation>Apply current style to project</translation>
    </message>
    <message>
        <source>Set style as default</source>
        <translation>Set style as default</translation>
    </message>
    <message>
        <source>Clear default style</source>
        <translation>Clear default style</translation>
    </message>
    <message>
        <source>Create from Selection</source>
        <translation>Create from Selection</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Center horizontally</source>
        <translation>Center horizontally</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Center vertically</source>
        <translation>Center vertically</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Resize to width</source>
        <translation>Resize to width</translation>
    </message>
    <message>
        <source>Resize to height</source>
        <translation>Resize to height</translation>
    </message>
    <message>
        <source>Fit to page width</source>
        <translation>Fit to page width</translation>
    </message>
    <message>
        <source>Fit to page height</source>
        <translation>Fit to page height</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>Random resize</source>
        <translation>Random resize</translation>
    </message>
    <message>
        <source>Symmetric</source>
        <translation>Symmetric</translation>
    </message>
    <message>
        <source>Symmetric resize</source>
        <translation>Symmetric resize</translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation>Vertically</translation>
    </message>
    <message>
        <source>Vertically resize</source>
        <translation>Vertically resize</translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation>Horizontally</translation>
    </message>
    <message>
        <source>Horizontally resize</source>
        <translation>Horizontally resize</translation>
    </message>
    <message>
        <source>Distribute horizontally</source>
        <translation>Distribute horizontally</translation>
    </message>
    <message>
        <source>Distribute vertically</source>
        <translation>Distribute vertically</translation>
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
        <translation>Project tree</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Actions editor</source>
        <translation>Actions editor</translation>
    </message>
    <message>
        <source>Suspend actions</source>
        <translation>Suspend actions</translation>
    </message>
    <message>
        <source>Code editor</source>
        <translation>Code editor</translation>
    </message>
    <message>
        <source>Undo stack</source>
        <translation>Undo stack</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>Fit to page</translation>
    </message>
    <message>
        <source>Real size</source>
        <translation>Real size</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Show placeholder</source>
        <translation>Show placeholder</translation>
    </message>
    <message>
        <source>Show bounding box</source>
        <translation>Show bounding box</translation>
    </message>
    <message>
        <source>Show device</source>
        <translation>Show device</translation>
    </message>
    <message>
        <source>Dark mode</source>
        <translation>Dark mode</translation>
    </message>
    <message>
        <source>Enable snap</source>
        <translation>Enable snap</translation>
    </message>
    <message>
        <source>Portrait mode</source>
        <translation>Portrait mode</translation>
    </message>
    <message>
        <source>Landscape mode</source>
        <translation>Landscape mode</translation>
    </message>
    <message>
        <source>Default ratio</source>
        <translation>Default ratio</translation>
    </message>
    <message>
        <source>About Quillora</source>
        <translation>About Quillora</translation>
    </message>
    <message>
        <source>Quillora Help</source>
        <translation>Quillora Help</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>Tutorials</translation>
    </message>
    <message>
        <source>Service and Support</source>
        <translation>Service and Support</translation>
    </message>
    <message>
        <source>Content tree</source>
        <translation>Content tree</translation>
    </message>
    <message>
        <source>Presentation View</source>
        <translation>Presentation View</translation>
    </message>
    <message>
        <source>Undo stack view</source>
        <translation>Undo stack view</translation>
    </message>
    <message>
        <source>Loop detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project could not be sent to the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;Send the project to this device?&lt;/h3&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iOS app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running a project on a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;How to connect device&lt;/h3&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Download the companion app (%1 or %2) and run it on your phone or tablet.&lt;/p&gt;&lt;p&gt;The device must be on the same local Wi-Fi network as this computer.&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select icon...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export project to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project could not be exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file could not be written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set page blocks style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set magazine style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected style: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Magazine...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open project file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is some reading errors, but we still can try to open the project. 
Errors:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is recommended that you update %1 to the latest version to open this project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get the latest version</source>
        <comment>Download link</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;This file was created with a newer version of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;This file was created with an older version of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>will now convert your project to a current version. The result might not look exactly like the original file. It&apos;s recommended to make a copy of the original data file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to make a copy of the project file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Magazine...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save project file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;Do you want to save the changes?&lt;/h3&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;nobr&gt;Your changes will be lost if you don&apos;t save them.&lt;/nobr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation</source>
        <comment>Default title of new page</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page 1</source>
        <comment>Default title of new page</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your last session closed unexpectedly.
Restore previous session?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled project</source>
        <comment>new project name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code is not allowed for this type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;Convert video for better compatibility?&lt;/h3&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;nobr&gt;If you want your videos to have highest compatibility with target devices&lt;/nobr&gt; (Mac OS X, older iOS versions or all Android devices)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;Group items into a single widget? &lt;/h3&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nested pages are not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preview player could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previewed OS: iOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previewed OS: Android</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previewed OS: Mac OS X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previewed OS: Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Device: Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Device: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;No address is configured for this page.&lt;/h3&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the address (https) as &quot;services/%1&quot; in the settings or in the environment variable %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;No update address is configured.&lt;/h3&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;A newer version is available. Do you want to download update?&lt;/h3&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s new?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Apply current style to project&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project was exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It was written to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;The project file has been changed by another program&lt;/h3&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was written after you opened or last saved it. Saving over it loses what was written there; Save As keeps both.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing the open project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon file (*.ico)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEditorContentModel</name>
    <message>
        <source>The </source>
        <comment>Prefix to blocks title</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEditorDataProcessor</name>
    <message>
        <source>Lottie animations (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Process new data (%n files remaining)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The tool &quot;%1&quot; could not be started; it comes with the Debian package &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some files could not be converted</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Added %n images</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Files addition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag&apos;n&apos;drop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not added: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some files could not be added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added without the files it names that were not found: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some models came without their files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>files of this kind are added in a block&apos;s settings, not by a drop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEditorUtils</name>
    <message>
        <source>Top Left</source>
        <comment>Alignment</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Center</source>
        <comment>Alignment</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Right</source>
        <comment>Alignment</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <comment>Alignment</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Center</source>
        <comment>Alignment</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <comment>Alignment</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center Left</source>
        <comment>Alignment</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center Center</source>
        <comment>Alignment</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center Right</source>
        <comment>Alignment</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <comment>Alignment</comment>
        <translation type="unfinished">Left</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>Alignment</comment>
        <translation type="unfinished">Right</translation>
    </message>
    <message>
        <source>Horizontal center</source>
        <comment>Alignment</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <comment>Alignment</comment>
        <translation type="unfinished">Top</translation>
    </message>
    <message>
        <source>Bottom</source>
        <comment>Alignment</comment>
        <translation type="unfinished">Bottom</translation>
    </message>
    <message>
        <source>Vertical center</source>
        <comment>Alignment</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <comment>Alignment</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <comment>Alignment</comment>
        <translation type="unfinished">Center</translation>
    </message>
    <message>
        <source>Justify</source>
        <comment>Alignment</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Blend mode</comment>
        <translation type="unfinished">Normal</translation>
    </message>
    <message>
        <source>Addition</source>
        <comment>Blend mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average</source>
        <comment>Blend mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <comment>Blend mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Darken</source>
        <comment>Blend mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference</source>
        <comment>Blend mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lighten</source>
        <comment>Blend mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiply</source>
        <comment>Blend mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation</source>
        <comment>Blend mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen</source>
        <comment>Blend mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Substract</source>
        <comment>Blend mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrows</source>
        <comment>VideoMaskType</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Burn</source>
        <comment>VideoMaskType</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards</source>
        <comment>VideoMaskType</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circles</source>
        <comment>VideoMaskType</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drip</source>
        <comment>VideoMaskType</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamic</source>
        <comment>VideoMaskType</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shatter</source>
        <comment>VideoMaskType</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spiral</source>
        <comment>VideoMaskType</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stripes</source>
        <comment>VideoMaskType</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No wrap</source>
        <comment>WrapMode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word wrap</source>
        <comment>WrapMode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrap anywhere</source>
        <comment>WrapMode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thin</source>
        <comment>FontWeight</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExtraLight</source>
        <comment>FontWeight</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <comment>FontWeight</comment>
        <translation type="unfinished">Light</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>FontWeight</comment>
        <translation type="unfinished">Normal</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>FontWeight</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DemiBold</source>
        <comment>FontWeight</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <comment>FontWeight</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExtraBold</source>
        <comment>FontWeight</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <comment>FontWeight</comment>
        <translation type="unfinished">Black</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>SystemFont</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large Title</source>
        <comment>SystemFont</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <comment>SystemFont</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paragraph</source>
        <comment>SystemFont</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paragraph Serif</source>
        <comment>SystemFont</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <comment>SystemFont</comment>
        <translation type="unfinished">Link</translation>
    </message>
    <message>
        <source>Secondary</source>
        <comment>SystemFont</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caption</source>
        <comment>SystemFont</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action Bar</source>
        <comment>SystemFont</comment>
        <translation type="unfinished">Action Bar</translation>
    </message>
    <message>
        <source>MixedCase</source>
        <comment>Capitalization</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AllUppercase</source>
        <comment>Capitalization</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AllLowercase</source>
        <comment>Capitalization</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SmallCaps</source>
        <comment>Capitalization</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capitalize</source>
        <comment>Capitalization</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize</source>
        <comment>Controls3d</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always</source>
        <comment>Controls3d</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never</source>
        <comment>Controls3d</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path</source>
        <comment>Table layout</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List</source>
        <comment>Table layout</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table</source>
        <comment>Table layout</comment>
        <translation type="unfinished">Table</translation>
    </message>
    <message>
        <source>Chat</source>
        <comment>Table layout</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo Grid</source>
        <comment>Table layout</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Grid</source>
        <comment>Table layout</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo with Text Grid</source>
        <comment>Table layout</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column</source>
        <comment>Table layout</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row</source>
        <comment>Table layout</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow</source>
        <comment>Table layout</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button</source>
        <comment>Controls</comment>
        <translation type="unfinished">Button</translation>
    </message>
    <message>
        <source>Slider</source>
        <comment>Controls</comment>
        <translation type="unfinished">Slider</translation>
    </message>
    <message>
        <source>Text area</source>
        <comment>Controls</comment>
        <translation type="unfinished">Text area</translation>
    </message>
    <message>
        <source>Text field</source>
        <comment>Controls</comment>
        <translation type="unfinished">Text field</translation>
    </message>
    <message>
        <source>Tumbler</source>
        <comment>Controls</comment>
        <translation type="unfinished">Tumbler</translation>
    </message>
    <message>
        <source>Image button</source>
        <comment>Controls</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch</source>
        <comment>Controls</comment>
        <translation type="unfinished">Switch</translation>
    </message>
    <message>
        <source>Dial</source>
        <comment>Controls</comment>
        <translation type="unfinished">Dial</translation>
    </message>
    <message>
        <source>Listview</source>
        <comment>Controls</comment>
        <translation type="unfinished">Listview</translation>
    </message>
    <message>
        <source>Message box</source>
        <comment>Controls</comment>
        <translation type="unfinished">Message box</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>AudioRecord</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flac</source>
        <comment>AudioRecord</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wav</source>
        <comment>AudioRecord</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mp3</source>
        <comment>AudioRecord</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <comment>WebPopupBehavior</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in the same window</source>
        <comment>WebPopupBehavior</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line chart</source>
        <comment>Charts</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spline chart</source>
        <comment>Charts</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scatter chart</source>
        <comment>Charts</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pie chart</source>
        <comment>Charts</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal bar</source>
        <comment>Charts</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical bar</source>
        <comment>Charts</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent bar</source>
        <comment>Charts</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical percent bar</source>
        <comment>Charts</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stacked bar</source>
        <comment>Charts</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical stacked bar</source>
        <comment>Charts</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <comment>Controls</comment>
        <translation type="unfinished">Text</translation>
    </message>
    <message>
        <source>Numbers</source>
        <comment>Controls</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <comment>Controls</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <comment>Controls</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL</source>
        <comment>Controls</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <comment>Controls</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <comment>Controls</comment>
        <translation type="unfinished">Date</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>Controls</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CurrentDate</source>
        <comment>VarDate</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EmptyDate</source>
        <comment>VarDate</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FixedDate</source>
        <comment>VarDate</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <comment>HttpRequest</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>html</source>
        <comment>HttpRequest</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>json</source>
        <comment>HttpRequest</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xml</source>
        <comment>HttpRequest</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>form</source>
        <comment>HttpRequest</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>form-data</source>
        <comment>HttpRequest</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AlwaysNetwork</source>
        <comment>HttpRequest</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PreferNetwork</source>
        <comment>HttpRequest</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PreferCache</source>
        <comment>HttpRequest</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AlwaysCache</source>
        <comment>HttpRequest</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid</source>
        <comment>GradientType</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear</source>
        <comment>GradientType</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radial</source>
        <comment>GradientType</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <comment>MessageDateAlign</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner</source>
        <comment>MessageDateAlign</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <comment>MessageDateAlign</comment>
        <translation type="unfinished">Bottom</translation>
    </message>
    <message>
        <source>None</source>
        <comment>MessageName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <comment>MessageName</comment>
        <translation type="unfinished">Top</translation>
    </message>
    <message>
        <source>Bottom</source>
        <comment>MessageName</comment>
        <translation type="unfinished">Bottom</translation>
    </message>
    <message>
        <source>None</source>
        <comment>MessageBubble</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curved top</source>
        <comment>MessageBubble</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curved bottom</source>
        <comment>MessageBubble</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight top</source>
        <comment>MessageBubble</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight bottom</source>
        <comment>MessageBubble</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square top</source>
        <comment>MessageBubble</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square bottom</source>
        <comment>MessageBubble</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <comment>TableItemPressed</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grow</source>
        <comment>TableItemPressed</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shrink</source>
        <comment>TableItemPressed</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumable</source>
        <comment>PurchaseType</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlockable</source>
        <comment>PurchaseType</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <comment>ElideMode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <comment>ElideMode</comment>
        <translation type="unfinished">Left</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>ElideMode</comment>
        <translation type="unfinished">Right</translation>
    </message>
    <message>
        <source>Middle</source>
        <comment>ElideMode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FixedSize</source>
        <comment>FontSizeMode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HorizontalFit</source>
        <comment>FontSizeMode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VerticalFit</source>
        <comment>FontSizeMode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <comment>FontSizeMode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stretch</source>
        <comment>Fill mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <comment>Fill mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop</source>
        <comment>Fill mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tile</source>
        <comment>Fill mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TileV</source>
        <comment>Fill mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TileH</source>
        <comment>Fill mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad</source>
        <comment>Fill mode</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFormAbout</name>
    <message>
        <source>About Quillora</source>
        <translation type="unfinished">About Quillora</translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFormExport</name>
    <message>
        <source>Exporting project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting project... This may take a few minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit code %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unpacking the player runtime failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pass phrase for the player runtime is configured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The work folder could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved project could not be moved into the package.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file could not be copied into the package.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The package could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding the project to the archive failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Building the application failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFormImportDatabase</name>
    <message>
        <source>Import database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel (exported to html)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder (list files)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firebase Realtime Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select HTML file exported from Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to select a local file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fields names:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>field1
field2
field3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets the files in a directory and its sub directories.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recursive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Url</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the source url</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to download file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished">File</translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished">Text</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select XML element tag name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished">Preview</translation>
    </message>
    <message>
        <source>Table preview of the input parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select field separator for an CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text qualifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the first line of the file, includes a header with a list of the column names in the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fields on first line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add or remove columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 234 567.89 or 1,234,567.89</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 234 567,89 or 1.234.567,89</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group of key identifiers and a set of associated values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key-value pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Root element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview file content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to continue import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a table block first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some images could not be cached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;Firebase database is detected&lt;/h3&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;nobr&gt;Update Firebase database automatically with local changes?&lt;/nobr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semicolon</source>
        <comment>Delimiter name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma</source>
        <comment>Delimiter name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab</source>
        <comment>Delimiter name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <comment>Delimiter name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <comment>Delimiter name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit fields: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Fields list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the url.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This url is wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file does not look like text: it holds characters that no text file holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) past the columns of the header will be left out.</source>
        <translation>
            <numerusform>%n value past the columns of the header will be left out.</numerusform>
            <numerusform>%n values past the columns of the header will be left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing value(s) will be left empty.</source>
        <translation>
            <numerusform>%n missing value will be left empty.</numerusform>
            <numerusform>%n missing values will be left empty.</numerusform>
        </translation>
    </message>
    <message>
        <source>Read this way the source has %1 fields, and a table holds at most %2. Choose another delimiter or another file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select data source:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number</source>
        <comment>a column&apos;s check box in the import preview</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished">Folder</translation>
    </message>
</context>
<context>
    <name>CFormSqlSettings</name>
    <message>
        <source>SQL Designer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an existing database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold Ctrl to select multiple fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to cancel all changes to the query.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field name in the condition.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condition value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field to sort by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ascending or descending sorting order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First row number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of output rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data table. To change value, double-click the field, enter new value and click Enter. If ‘Download at start’ is enabled, any changes will be overwritten next time the table is updated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add empty row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to add a new row at the end of the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add row with data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete row</source>
        <translation type="unfinished">Delete row</translation>
    </message>
    <message>
        <source>Click to delete selected row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Save</translation>
    </message>
    <message>
        <source>Select the database...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>No data source</source>
        <translation>No data source</translation>
    </message>
    <message>
        <source>Sql</source>
        <translation>Sql</translation>
    </message>
    <message>
        <source>Parse</source>
        <translation>Parse</translation>
    </message>
    <message>
        <source>Copy field name</source>
        <translation>Copy field name</translation>
    </message>
    <message>
        <source>Change database</source>
        <translation>Change database</translation>
    </message>
    <message>
        <source>Change selected cells</source>
        <translation>Change selected cells</translation>
    </message>
    <message>
        <source>Raw data</source>
        <translation>Raw data</translation>
    </message>
    <message numerus="yes">
        <source>%n fields</source>
        <translation>
            <numerusform>%n field</numerusform>
            <numerusform>%n fields</numerusform>
        </translation>
    </message>
    <message>
        <source>Update columns</source>
        <translation>Update columns</translation>
    </message>
    <message>
        <source>Edit in the SQL designer</source>
        <translation>Edit in the SQL designer</translation>
    </message>
    <message>
        <source>Required fields for Chat: &lt;span style=&apos;background-color:red&apos;&gt;[1] Message, [2] Date, [3] User name, [4] User id, [5] User photo, [6] Media url, [7] Media thumb url&lt;/span&gt;</source>
        <translation>Required fields for Chat: &lt;span style=&apos;background-color:red&apos;&gt;[1] Message, [2] Date, [3] User name, [4] User id, [5] User photo, [6] Media url, [7] Media thumb url&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Required fields for Photo Grid: &lt;span style=&apos;background-color:red&apos;&gt;[1] Photo url&lt;/span&gt;</source>
        <translation>Required fields for Photo Grid: &lt;span style=&apos;background-color:red&apos;&gt;[1] Photo url&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Required fields for Text Grid: &lt;span style=&apos;background-color:red&apos;&gt;[1] Text&lt;/span&gt;</source>
        <translation>Required fields for Text Grid: &lt;span style=&apos;background-color:red&apos;&gt;[1] Text&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Required fields for Photo with Text Grid: &lt;span style=&apos;background-color:red&apos;&gt;[1] Photo url, [2] Text&lt;/span&gt;</source>
        <translation>Required fields for Photo with Text Grid: &lt;span style=&apos;background-color:red&apos;&gt;[1] Photo url, [2] Text&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Required fields for Row/Column: &lt;span style=&apos;background-color:red&apos;&gt;[1] Text&lt;/span&gt;</source>
        <translation>Required fields for Row/Column: &lt;span style=&apos;background-color:red&apos;&gt;[1] Text&lt;/span&gt;</translation>
    </message>
    <message>
        <source>The table is made again with these columns and without its rows. Undo or Cancel puts the old table back. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field to edit the SQL query. It runs when you pause or press Enter; Shift+Enter starts a new line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The query does not run: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFormTemplates</name>
    <message>
        <source>Create new project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samples</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGalleryActions</name>
    <message>
        <source>the gallery shows no image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the image file cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the image is larger than 8 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a PDF viewer shows files of the project only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a file of the project or a downloaded file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGenericMapModel</name>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished">Text</translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished">File</translation>
    </message>
</context>
<context>
    <name>CHttpRequest</name>
    <message>
        <source>the attachment is not a file of the project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the attachment is larger than 64 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a user name and password are sent only over https or to this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the answer is larger than 64 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>redirect refused: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the request was stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer within the time limit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CHttpRequestActions</name>
    <message>
        <source>a script cannot add a plain http address; use https</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no request is running</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CIconedButton</name>
    <message>
        <source>Copy file name</source>
        <translation>Copy file name</translation>
    </message>
    <message>
        <source>Paste file name</source>
        <translation>Paste file name</translation>
    </message>
    <message>
        <source>Rename file</source>
        <translation>Rename file</translation>
    </message>
</context>
<context>
    <name>CInputHold</name>
    <message>
        <source>The project is being saved or opened. Drop the files again when it is done.</source>
        <translation>The project is being saved or opened. Drop the files again when it is done.</translation>
    </message>
</context>
<context>
    <name>CInspector</name>
    <message>
        <source>Widget settings</source>
        <translation>Widget settings</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Interaction</source>
        <translation>Interaction</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Project settings</source>
        <translation>Project settings</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>Databases</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publish</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensors</translation>
    </message>
    <message>
        <source>Typography</source>
        <translation>Typography</translation>
    </message>
    <message>
        <source>Runtime variables</source>
        <translation>Runtime variables</translation>
    </message>
    <message>
        <source>No database connected</source>
        <translation>No database connected</translation>
    </message>
    <message>
        <source>Disconnect from database</source>
        <translation>Disconnect from database</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Absolute</source>
        <comment>Group layout</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List</source>
        <comment>Group layout</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <comment>Group layout</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card</source>
        <comment>Group layout</comment>
        <translation type="unfinished">Card</translation>
    </message>
    <message>
        <source>Card Infinite</source>
        <comment>Group layout</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <comment>ListView orientations</comment>
        <translation type="unfinished">Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <comment>ListView orientations</comment>
        <translation type="unfinished">Vertical</translation>
    </message>
    <message>
        <source>fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maximized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fixedsize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margins only</source>
        <comment>FloatingBlocksOptions</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole widget</source>
        <comment>FloatingBlocksOptions</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <comment>SwipeDirections</comment>
        <translation type="unfinished">Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <comment>SwipeDirections</comment>
        <translation type="unfinished">Vertical</translation>
    </message>
    <message>
        <source>Auto</source>
        <comment>DarkMode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <comment>DarkMode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <comment>DarkMode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both</source>
        <comment>ProjectOrientation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <comment>ProjectOrientation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stretch</source>
        <comment>ProjectOrientation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <comment>ProjectOrientation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad</source>
        <comment>ProjectOrientation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <comment>ProjectOrientation</comment>
        <translation type="unfinished">Center</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>ProjectOrientation</comment>
        <translation type="unfinished">Left</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>ProjectOrientation</comment>
        <translation type="unfinished">Right</translation>
    </message>
    <message>
        <source>Top</source>
        <comment>ProjectOrientation</comment>
        <translation type="unfinished">Top</translation>
    </message>
    <message>
        <source>Bottom</source>
        <comment>ProjectOrientation</comment>
        <translation type="unfinished">Bottom</translation>
    </message>
    <message>
        <source>Microsoft media foundation</source>
        <comment>Video backend</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct Show</source>
        <comment>Video backend</comment>
        <translation type="unfinished">Direct Show</translation>
    </message>
    <message>
        <source>Hardware DXVA (beta)</source>
        <comment>Video backend</comment>
        <translation type="unfinished">Hardware DXVA (beta)</translation>
    </message>
    <message>
        <source>Hardware D3D11 (beta)</source>
        <comment>Video backend</comment>
        <translation type="unfinished">Hardware D3D11 (beta)</translation>
    </message>
    <message>
        <source>Copy file name</source>
        <translation type="unfinished">Copy file name</translation>
    </message>
    <message>
        <source>Connect to database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use widget content as a replacement template?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete database </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reopen your project to apply changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All existing table data and structure will be replaced from
%1
Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database was updated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database could not be updated from %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear local databases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 is not the player&apos;s local databases folder; nothing was removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove every local database of the player in %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 could not be removed completely.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The screenshot could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your current system language: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset %1 settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select color...</source>
        <translation type="unfinished">Select color...</translation>
    </message>
    <message>
        <source>Database URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>password set: type a new one, or empty the field to remove it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CInspectorDatabasesPage</name>
    <message>
        <source>Connected database</source>
        <translation>Connected database</translation>
    </message>
    <message>
        <source>No database connected</source>
        <translation>No database connected</translation>
    </message>
    <message>
        <source>Select database to connect</source>
        <translation>Select database to connect</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Disconnect from database</source>
        <translation>Disconnect from database</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Replacement pattern</source>
        <translation>Replacement pattern</translation>
    </message>
    <message>
        <source>Field names enclosed in %%field_name1%% will be replaced with the corresponding table value</source>
        <translation>Field names enclosed in %%field_name1%% will be replaced with the corresponding table value</translation>
    </message>
    <message>
        <source>All databases</source>
        <translation>All databases</translation>
    </message>
    <message>
        <source>Create new database</source>
        <translation>Create new database</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Edit data in selected database</source>
        <translation>Edit data in selected database</translation>
    </message>
    <message>
        <source>Edit data</source>
        <translation>Edit data</translation>
    </message>
    <message>
        <source>Update from remote database</source>
        <translation>Update from remote database</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Remove selected database</source>
        <translation>Remove selected database</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Selected database data source</source>
        <translation>Selected database data source</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Translation</translation>
    </message>
    <message>
        <source>Used as LocalStorage. Only changes made by the user in the app will be saved.</source>
        <translation>Used as LocalStorage. Only changes made by the user in the app will be saved.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Forced download and update on startup. For remote data or folder.</source>
        <translation>Forced download and update on startup. For remote data or folder.</translation>
    </message>
    <message>
        <source>Update on startup</source>
        <translation>Update on startup</translation>
    </message>
    <message>
        <source>Clear cache</source>
        <translation>Clear cache</translation>
    </message>
</context>
<context>
    <name>CInspectorFillPage</name>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>opacity</source>
        <translation>opacity</translation>
    </message>
    <message>
        <source>left</source>
        <translation>left</translation>
    </message>
    <message>
        <source>top</source>
        <translation>top</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>right</source>
        <translation>right</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Gradient color</source>
        <translation>Gradient color</translation>
    </message>
    <message>
        <source>image</source>
        <translation>image</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Mask</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Shadow</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>radius</translation>
    </message>
    <message>
        <source>samples</source>
        <translation>samples</translation>
    </message>
    <message>
        <source>color</source>
        <translation>color</translation>
    </message>
    <message>
        <source>horizontal offset</source>
        <translation>horizontal offset</translation>
    </message>
    <message>
        <source>vertical offset</source>
        <translation>vertical offset</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Margins</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>translucent</source>
        <translation>translucent</translation>
    </message>
    <message>
        <source>Scrollbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>autohide</source>
        <translation>autohide</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icon</translation>
    </message>
</context>
<context>
    <name>CInspectorFontPage</name>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>opacity</source>
        <translation>opacity</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Proportional height</source>
        <translation>Proportional height</translation>
    </message>
    <message>
        <source>Fixed height</source>
        <translation>Fixed height</translation>
    </message>
    <message>
        <source>LineHeightLabel</source>
        <translation>LineHeightLabel</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation>CheckBox</translation>
    </message>
    <message>
        <source>Split settings</source>
        <translation>Split settings</translation>
    </message>
</context>
<context>
    <name>CInspectorGeometryPage</name>
    <message>
        <source>Geometry</source>
        <comment>widget geometry</comment>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Resizing</source>
        <translation>Resizing</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Rotation</source>
        <comment>widget geometry</comment>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>XOrigin</source>
        <translation>XOrigin</translation>
    </message>
    <message>
        <source>YOrigin</source>
        <translation>YOrigin</translation>
    </message>
</context>
<context>
    <name>CInspectorInteractionPage</name>
    <message>
        <source>Interaction</source>
        <translation>Interaction</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation>CheckBox</translation>
    </message>
    <message>
        <source>min scale</source>
        <translation>min scale</translation>
    </message>
    <message>
        <source>max scale</source>
        <translation>max scale</translation>
    </message>
    <message>
        <source>blockClip</source>
        <translation>blockClip</translation>
    </message>
    <message>
        <source>not optimize</source>
        <translation>not optimize</translation>
    </message>
    <message>
        <source>retina</source>
        <translation>retina</translation>
    </message>
    <message>
        <source>static</source>
        <translation>static</translation>
    </message>
    <message>
        <source>soft static</source>
        <translation>soft static</translation>
    </message>
</context>
<context>
    <name>CInspectorProjectPage</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>target device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>volume</source>
        <translation>volume</translation>
    </message>
    <message>
        <source>cache size</source>
        <translation>cache size</translation>
    </message>
    <message>
        <source>Portrait orientation</source>
        <translation>Portrait orientation</translation>
    </message>
    <message>
        <source>Landscape orientation</source>
        <translation>Landscape orientation</translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation>CheckBox</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Status bar</translation>
    </message>
    <message>
        <source>opacity</source>
        <translation>opacity</translation>
    </message>
    <message>
        <source>Navigation bar</source>
        <translation>Navigation bar</translation>
    </message>
    <message>
        <source>nav bar dark</source>
        <translation>nav bar dark</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>detect file type</source>
        <translation>detect file type</translation>
    </message>
    <message>
        <source>Open Downloads folder</source>
        <translation>Open Downloads folder</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publish</translation>
    </message>
    <message>
        <source>force project size</source>
        <translation>force project size</translation>
    </message>
    <message>
        <source>rotate maximized</source>
        <translation>rotate maximized</translation>
    </message>
    <message>
        <source>google analytics</source>
        <translation>google analytics</translation>
    </message>
    <message>
        <source>video renderer</source>
        <translation>video renderer</translation>
    </message>
    <message>
        <source>splash background</source>
        <translation>splash background</translation>
    </message>
    <message>
        <source>splash scale</source>
        <translation>splash scale</translation>
    </message>
    <message>
        <source>Interaction</source>
        <translation>Interaction</translation>
    </message>
    <message>
        <source>Default animation</source>
        <translation>Default animation</translation>
    </message>
    <message>
        <source>Page animation</source>
        <translation>Page animation</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Flip</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transform</translation>
    </message>
    <message>
        <source>Swipe</source>
        <translation>Swipe</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Transition</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Mouse trail</source>
        <translation>Mouse trail</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensors</translation>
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
        <translation>Typography</translation>
    </message>
    <message>
        <source>Paragraph text</source>
        <translation>Paragraph text</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Secondary text</source>
        <translation>Secondary text</translation>
    </message>
    <message>
        <source>Page titles</source>
        <translation>Page titles</translation>
    </message>
    <message>
        <source>Paragraph serif</source>
        <translation>Paragraph serif</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Captions</translation>
    </message>
    <message>
        <source>Action Bar</source>
        <translation>Action Bar</translation>
    </message>
    <message>
        <source>Large titles</source>
        <translation>Large titles</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Runtime variables</source>
        <translation>Runtime variables</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>custom locale</source>
        <translation>custom locale</translation>
    </message>
    <message>
        <source>Set the editor locale to test</source>
        <translation>Set the editor locale to test</translation>
    </message>
    <message>
        <source>Reopen project to apply changes.</source>
        <translation>Reopen project to apply changes.</translation>
    </message>
    <message>
        <source>Firebase Auth</source>
        <translation>Firebase Auth</translation>
    </message>
    <message>
        <source>uid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deviceToken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>signed</source>
        <translation>signed</translation>
    </message>
</context>
<context>
    <name>CInspectorSettingsPage</name>
    <message>
        <source>Connected to database</source>
        <translation>Connected to database</translation>
    </message>
    <message>
        <source>Click to open database settings</source>
        <translation>Click to open database settings</translation>
    </message>
    <message>
        <source>Database connection</source>
        <translation>Database connection</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation>CheckBox</translation>
    </message>
    <message>
        <source>Scroll</source>
        <comment>widget geometry</comment>
        <translation>Scroll</translation>
    </message>
    <message>
        <source>content x</source>
        <translation>content x</translation>
    </message>
    <message>
        <source>content y</source>
        <translation>content y</translation>
    </message>
    <message>
        <source>disable scroll</source>
        <translation>disable scroll</translation>
    </message>
    <message>
        <source>Controls style</source>
        <translation>Controls style</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slider</source>
        <translation>Slider</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Over</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>Pressed</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Image padding</source>
        <translation>Image padding</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>opacity</source>
        <translation>opacity</translation>
    </message>
    <message>
        <source>Due to mobile platform limitations, overlapping the WebView with other components is not supported. 

To disable mobile compatibility mode uncheck 
Edit &gt; Editor preferences &gt; Mobile compatibility.</source>
        <translation>Due to mobile platform limitations, overlapping the WebView with other components is not supported. 

To disable mobile compatibility mode uncheck 
Edit &gt; Editor preferences &gt; Mobile compatibility.</translation>
    </message>
</context>
<context>
    <name>CInspectorWidget</name>
    <message>
        <source>Reset</source>
        <translation type="unfinished">Reset</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished">TextLabel</translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation type="unfinished">CheckBox</translation>
    </message>
    <message>
        <source>Add URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style</source>
        <translation type="unfinished">Style</translation>
    </message>
    <message>
        <source>Slider</source>
        <translation type="unfinished">Slider</translation>
    </message>
    <message>
        <source>Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carousel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magazine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished">Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished">Vertical</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished">Settings</translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select web folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>user location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>user marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search placeholder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marked location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom API</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iFrame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player vars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3d model</source>
        <translation type="unfinished">3d model</translation>
    </message>
    <message>
        <source>Ambient color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished">Rotation</translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished">Position</translation>
    </message>
    <message>
        <source>View center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FOV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished">Top</translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished">Right</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished">Bottom</translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished">Left</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation type="unfinished">Colors</translation>
    </message>
    <message>
        <source>selected color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hole size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclusive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select by mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placeholder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>okButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancelButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show native platform message dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>animate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask</source>
        <translation type="unfinished">Mask</translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auto index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auto repaint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>image cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeselectDeleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>p1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>p2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>p3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>p4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>p5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opacity</source>
        <translation type="unfinished">opacity</translation>
    </message>
    <message>
        <source>scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spacing </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished">Font</translation>
    </message>
    <message>
        <source>F</source>
        <translation type="unfinished">F</translation>
    </message>
    <message>
        <source>tableItemBorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished">Size</translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation</source>
        <translation type="unfinished">Animation</translation>
    </message>
    <message>
        <source>Database fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enable path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fixed interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ended date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation type="unfinished">Orientation</translation>
    </message>
    <message>
        <source>Event fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User locale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FormattingOptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InitDateType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InitialDate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String</source>
        <translation type="unfinished">String</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>simple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>num</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>integer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E.g. 1,2,3,abc,0.35,D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>repeats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>url</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>content type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>attach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ssl fingerprint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cache type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumable can be purchased again, 
Unlockable can only be purchased once per user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>identifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The identifier must match the identifier of the product in the Google Play and App Store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <comment>ListView orientations</comment>
        <translation type="unfinished">Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <comment>ListView orientations</comment>
        <translation type="unfinished">Vertical</translation>
    </message>
    <message>
        <source>Roadmap</source>
        <comment>Map type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite</source>
        <comment>Map type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hybrid</source>
        <comment>Map type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terrain</source>
        <comment>Map type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <comment>Legend alignment</comment>
        <translation type="unfinished">Bottom</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>Legend alignment</comment>
        <translation type="unfinished">Left</translation>
    </message>
    <message>
        <source>Top</source>
        <comment>Legend alignment</comment>
        <translation type="unfinished">Top</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>Legend alignment</comment>
        <translation type="unfinished">Right</translation>
    </message>
    <message>
        <source>Solid</source>
        <comment>CalendarEventFill</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border</source>
        <comment>CalendarEventFill</comment>
        <translation type="unfinished">Border</translation>
    </message>
    <message>
        <source>Dot</source>
        <comment>CalendarEventFill</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon</source>
        <translation type="unfinished">Icon</translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished">Image</translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key is not unique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply table template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No group selected</source>
        <comment>tableSelectedGroup</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No group selected</source>
        <comment>tableSelectedGroupActive</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The snapshot could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Output Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder holds the project cache and cannot be archived.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lottie Animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animated Gif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converted frames: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;SELECT FIELD&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page did not finish loading, so no snapshot was taken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>margins: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished">Remove</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>carousel items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select images or video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no properties for selected block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message Me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal carousel view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical carousel view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SQL designer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data comes from the database &quot;%1&quot; and is edited in the SQL designer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every field</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CIntrospection</name>
    <message>
        <source>Top</source>
        <comment>Alignment</comment>
        <translation type="unfinished">Top</translation>
    </message>
    <message>
        <source>Bottom</source>
        <comment>Alignment</comment>
        <translation type="unfinished">Bottom</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>Alignment</comment>
        <translation type="unfinished">Left</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>Alignment</comment>
        <translation type="unfinished">Right</translation>
    </message>
    <message>
        <source>Linear</source>
        <comment>Easing types</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InBounce</source>
        <comment>Easing types</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OutBounce</source>
        <comment>Easing types</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InOutBounce</source>
        <comment>Easing types</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OutInBounce</source>
        <comment>Easing types</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InElastic</source>
        <comment>Easing types</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OutElastic</source>
        <comment>Easing types</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InOutElastic</source>
        <comment>Easing types</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OutInElastic</source>
        <comment>Easing types</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InBack</source>
        <comment>Easing types</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OutBack</source>
        <comment>Easing types</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InOutBack</source>
        <comment>Easing types</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OutInBack</source>
        <comment>Easing types</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InCirc</source>
        <comment>Easing types</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OutCirc</source>
        <comment>Easing types</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InOutCirc</source>
        <comment>Easing types</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OutInCirc</source>
        <comment>Easing types</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished">Project</translation>
    </message>
    <message>
        <source>Page (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>group (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>item #%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Const</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation</source>
        <translation type="unfinished">Animation</translation>
    </message>
    <message>
        <source>text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished">Text</translation>
    </message>
    <message>
        <source>Holds text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holds columns number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>column margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holds column margins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>horizontal paddings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holds text horizontal paddings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vertical paddings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holds text vertical paddings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets clicked link&apos;s href</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holds surface coordinate currently at the top-left corner of the widget. For example, if you flick up 100 pixels, scrollX will increase by 100.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holds surface coordinate currently at the top-left corner of the widget. For example, if you flick up 100 pixels, scrollY will increase by 100.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auto height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets limit the number of lines that the text item will show, set 0 to disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current image file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current label text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current image index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>base64 image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image converted to base64 string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>base64 image data url</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image converted to base64 string prefixed with the data scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style</source>
        <translation type="unfinished">Style</translation>
    </message>
    <message>
        <source>Sets gallery style to Slider, Book, Carousel or Magazine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets gallery orientation to vertical or horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>snap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to scroll through one image at a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable to prevent image zooming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spacing between images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>carousel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carousel effect strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display two images simultaneously</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display page shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fill mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished">Settings</translation>
    </message>
    <message>
        <source>Sets image fill mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radius</source>
        <translation type="unfinished">radius</translation>
    </message>
    <message>
        <source>Sets image radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable to prevent switching into album view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>album on start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to launch the gallery show with an album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>thumbnails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Determines when to display thumbnails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>thumbnails background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display thumbnails background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display navigation buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>labels position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label vertical alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>labels background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished">Audio</translation>
    </message>
    <message>
        <source>Audio file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>autoplay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start playback automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looping the playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished">Position</translation>
    </message>
    <message>
        <source>Duration time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>equalizer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display graphic equalizer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>equalizer color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equalizer color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bar width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equalizer bar width in pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>symmetric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display bars symmetrically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display dots instead of bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>url</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web</source>
        <translation type="unfinished">Web</translation>
    </message>
    <message>
        <source>Sets URL address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>popup links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If Ignore, do not open pop-up links, else open in the same window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>js result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holds result of actionRunJavaScript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web page snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current url</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets current url</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current url hash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets current page title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets loading progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets loading error text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>web archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets web archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YouTube</source>
        <translation type="unfinished">YouTube</translation>
    </message>
    <message>
        <source>Sets YouTube url address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play in hd quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>player vars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets player vars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map</source>
        <translation type="unfinished">Map</translation>
    </message>
    <message>
        <source>Iframe code of embedded Bing, Google, etc., map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>google api</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your google maps api key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>use html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable custom html code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disable ui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide map controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>map type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Determines which map type to use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom html code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>smart scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update map size at end of widget resize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start lat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets start latitude coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start lng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets start longitude coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets map zoom level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>searchbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>searchbox text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets searchbox placeholder text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>marked location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets marked location placeholder text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>user location marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to show user location marker if geolocation is enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open user location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to open map with user location if geolocation is enabled, start lat and start lng will be ignored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets current latitude coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets current longitude coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>map location address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>map location country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>map location country code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>map location city</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>map location city address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>map location google place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>map location global code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>map location phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>map location website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>map location timezone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>places list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>found places list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>found place index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>selected place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>user location latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>user location longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>user location address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>user location country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>user location country code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>user location city</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>user location city address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>user location google place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>user location global code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>user location timezone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>user location fine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished">Video</translation>
    </message>
    <message>
        <source>Current video file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets video fill mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>muted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute sound of video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image fill mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frame rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback speed in frames per second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>loops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of loops the player will repeat. 0 - repeats the animation continuously</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inverted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of the images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lottie width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lottie height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lottie fps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished">Camera</translation>
    </message>
    <message>
        <source>device id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera device id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captured url</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation type="unfinished">Orientation</translation>
    </message>
    <message>
        <source>Images list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carousel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diorama</source>
        <translation type="unfinished">Diorama</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>movable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow drag pin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display text description when clicking on pin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zoom pins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom pins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pin height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invisible pins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide buttons but handle clicks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>image</source>
        <translation type="unfinished">image</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation type="unfinished">Mask</translation>
    </message>
    <message>
        <source>Mask image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask border size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current label index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3d</source>
        <translation type="unfinished">3d</translation>
    </message>
    <message>
        <source>Sets model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diffuse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets diffuse texture image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets normal map texture image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>specular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets specular texture image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>light intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets light intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ambient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets ambient color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets camera x rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets camera y rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets camera z rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lock x rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to lock x rotation while dragging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lock y rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to lock y rotation while dragging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lock z rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to lock z rotation while dragging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets camera x position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets camera y position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets camera z position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lock x position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to lock x position while dragging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lock y position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to lock y position while dragging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lock z position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to lock z position while dragging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets view center x of the camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets view center y of the camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets view center z of the camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets field of view of the camera in degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auto rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets camera auto rotation speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x auto rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable x rotation for auto rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y auto rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable y rotation for auto rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z auto rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable z rotation for auto rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>back face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable back-face culling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable texture blending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>legend position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend position on chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display chart legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart line width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hole size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets hole size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display y axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display x axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display y labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display x labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display y grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display x grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>label size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets label size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current row id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table</source>
        <translation type="unfinished">Table</translation>
    </message>
    <message>
        <source>Current row id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current firebase row id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current firebase id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected item index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets true if the list contains any selection, otherwise returns false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row json</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>column string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scroll direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout</source>
        <translation type="unfinished">Layout</translation>
    </message>
    <message>
        <source>Determines which layout type to use. Possible values are: List or Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll vertically or horizontally, if data does not fit on one screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>selected group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected selected group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll through one item at a time (for List style only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to cache items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>autorepaint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repaint table automatically on data changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auto index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update selected index automatically on row clicked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>instance count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of instances to be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deselect on delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect item when it was deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scroll on clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll to top on clear selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of rows in the Grid layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of columns in the Grid layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>visible items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of visible elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>item width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>item height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>table path delegate enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table path delegate enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>table path delegate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table path delegate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vertical padding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>item spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>item radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>item color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>selected color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>selected font color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inactive color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inactive font color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>horizontal padding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>item border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>item icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>animation scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>animation delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>template string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field names enclosed in %%field_name1%% will be replaced with the corresponding table value</source>
        <translation type="unfinished">Field names enclosed in %%field_name1%% will be replaced with the corresponding table value</translation>
    </message>
    <message>
        <source>user id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>date align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bubble style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>padding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>photo radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>photo scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>message color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>message color me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>message font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>message font me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name font scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>date font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>date font scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>date format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current user name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current user id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current user photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current media thumb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table path percent1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pathgrid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table path percent2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table path percent3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table p1 x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table p2 x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table p3 x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table p4 x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table p5 x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table p1 y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table p2 y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table p3 y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table p4 y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table p5 y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table p1 opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table p2 opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table p3 opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table p4 opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table p5 opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table p1 scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table p2 scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table p3 scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table p4 scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table p5 scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table p1 order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table p2 order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table p3 order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table p4 order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table p5 order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table p1 z rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table p2 z rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table p3 z rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table p4 z rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table p5 z rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table p1 y rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table p2 y rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table p3 y rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table p4 y rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table p5 y rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table p1 x rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table p2 x rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table p3 x rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table p4 x rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table p5 x rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fixed size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to set individual item size. The Flow composer automatically arranges items by their size, ignoring rows and cols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>relative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If enabled, width and height relative to page size, or relative to widget size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished">Form</translation>
    </message>
    <message>
        <source>Form element type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>checkable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets whether the button is checkable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets checked state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form element label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form element value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current index of Tumbler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slider minimum value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slider maximum value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slider value step size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of Tumbler labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tumbler orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image for ImageButton element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>selected image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected image for ImageButton element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exclusive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets exclusive state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclusive helper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets read only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>select by mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets select by mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ok button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show button Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancel button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show button Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>placeholder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show hint when the text field is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>input hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hints to the input method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>max text length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets maximum permitted length of the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>input mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examples: 0000-00-00 ISO Date, blanks are space;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data of Tumbler values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>acceptable input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets true if the current text is acceptable to input mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>active focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indicates whether the item has active focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current label of Tumbler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current value of Tumbler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>animate highlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to animate the highlight item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alignment of the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>selected date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation type="unfinished">Calendar</translation>
    </message>
    <message>
        <source>Gets selected date, YYYY-MM-DD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>selected date start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets selected date start, YYYY-MM-DD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>selected date end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets selected date end, YYYY-MM-DD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is date selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets true if date is selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is interval selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets true if date interval is selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>active date list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>months before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Months before today date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>months after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Months after today date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fixed interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets date fromat to use for the formatted date property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>started date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the calendar start date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ended date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the calendar end date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>allow interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to select the date interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets calendar orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display calendar grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display month bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display week numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>day of week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display day of week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>round labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display round labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>formatted date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FormattedDate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets selected formatted date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>selected year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets selected year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>selected month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets selected month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>selected day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets selected day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>selected hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets selected hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>selected minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets selected minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grid color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors</source>
        <translation type="unfinished">Colors</translation>
    </message>
    <message>
        <source>Color of grid lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color</source>
        <translation type="unfinished">color</translation>
    </message>
    <message>
        <source>Color of day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color of selected day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font color of selected day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>event color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color of day with event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>event font color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font color of day with event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color of day of another month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>event fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record url</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished">Record</translation>
    </message>
    <message>
        <source>Gets saved file name with path and prefix, e.g. file:///C:/Users/work/Music/29.03.2019-13.20.17.wav</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>audio format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holds the audio codec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holds media container format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sample rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holds audio sample rate in Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holds number of audio channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets current record state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>elapsed time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets elapsed time in format MM:SS, e.g. 0:17</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets string describing the current error state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete previous record when starting a new record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>component name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Component</source>
        <translation type="unfinished">Component</translation>
    </message>
    <message>
        <source>component title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>component editable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished">Error</translation>
    </message>
    <message>
        <source>Status msg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error msg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HttpRequest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cache type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>content type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Http request user agent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ssl fingerprint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cookies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Http progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Http error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Http status code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Http status type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Http text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Http charset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Http body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Http header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Http ssl fingerprint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>response content type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Http from cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String</source>
        <translation type="unfinished">String</translation>
    </message>
    <message>
        <source>VarString</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simplify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whitespace removed from the start and the end, and that has each sequence of internal whitespace replaced with a single space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Truncates the string at the given value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hash md5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hash sha1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hash sha256</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hash sha512</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crypted string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translated string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VarNumber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>integer only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounds value to the nearest integer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsingned only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>decimals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets how many decimals the number will use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integer number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is integer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boolean value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VarBoolean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Init date type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VarDate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day of the month for the specified date according to local time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day of the week for the specified date according to local time, where 0 represents Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fullYear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>year of the specified date according to local time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hour for the specified date, according to local time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>milliseconds in the specified date according to local time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes in the specified date according to local time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>month in the specified date according to local time, as a zero-based value, January gives 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds in the specified date according to local time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>method returns the number of milliseconds since the Unix Epoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>timestamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>method returns the number of seconds since the Unix Epoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>timezoneOffset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time zone difference, in minutes, from current locale to UTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dateUTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day of the month for the specified date according to universal time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dayUTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day of the week for the specified date according to universal time, where 0 represents Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fullYearUTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>year of the specified date according to universal time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoursUTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hour for the specified date, according to universal time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>millisecondsUTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>milliseconds in the specified date according to universal time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutesUTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes in the specified date according to universal time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>monthUTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>month in the specified date according to universal time, as a zero-based value, January gives 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>secondsUTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds in the specified date according to universal time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>string representing the specified Date object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTCString</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>string representing the specified Date object using the UTC time zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeString</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time portion of a Date object in human readable form in American English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DateString</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>date portion of a Date object in English, E.g. Thu Jan 01 1970</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISOString</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>string in simplified extended ISO 8601 format, which is always 24 or 27 characters long YYYY-MM-DDTHH:mm:ss.sssZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>string representation of the Date object, e.g. 1975-08-19T23:15:30.000Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LocaleDateString</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>string with a language sensitive representation of the date portion of this date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LocaleString</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>string with a language sensitive representation of this date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LocaleTimeString</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>string with a language sensitive representation of the time portion of this date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>locale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By default current user locale, e.g. en-US, ko-KR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>formatting options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>array string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VarArray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma separated string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array json</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array current value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array fisrt value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array last value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VarTimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer repeats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer trigger on start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>identifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation type="unfinished">Purchase</translation>
    </message>
    <message>
        <source>The identifier must match the identifier of the product in the Google Play and App Store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>product type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumable can be purchased again, Unlockable can only be purchased once per user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purchase description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purchase price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purchase title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purchase registered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purchase restored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purchase success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purchase error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purchase error string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PdfViewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pdf file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page fill mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page padding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>border color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>border width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>border shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number of pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opacity</source>
        <translation type="unfinished">opacity</translation>
    </message>
    <message>
        <source>Sets widget opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border</source>
        <translation type="unfinished">Border</translation>
    </message>
    <message>
        <source>Sets widget border color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets widget border width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>border radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets widget border radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left border width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets widget left border width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>top border width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets widget top border width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right border width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets widget right border width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bottom border width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets widget bottom border width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished">Background</translation>
    </message>
    <message>
        <source>Sets widget background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets widget background image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background image fill mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets widget background fill mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gradient type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gradient color end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gradient angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DropShadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets shadow radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets shadow samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets shadow color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow horizontal offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets shadow horizontal offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow vertical offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets shadow vertical offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mask image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets widget mask image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mask fill mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets widget mask fill mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>overlay color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation type="unfinished">Overlay</translation>
    </message>
    <message>
        <source>Sets widget overlay color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>overlay image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets widget overlay image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blend mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets overlay blend mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable overlay caching to improve the performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>overlay fill mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets widget overlay fill mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blur mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blur</source>
        <translation type="unfinished">Blur</translation>
    </message>
    <message>
        <source>Sets widget blur mask image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blur size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets widget blur strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blur mask fill mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets widget blur mask fill mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>translucent</source>
        <translation type="unfinished">translucent</translation>
    </message>
    <message>
        <source>Sets translucent background, for Navigation layer only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>margin left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margins</source>
        <translation type="unfinished">Margins</translation>
    </message>
    <message>
        <source>Sets widget margin left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>margin right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets widget margin right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>margin top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets widget margin top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>margin bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets widget margin bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback</source>
        <translation type="unfinished">Playback</translation>
    </message>
    <message>
        <source>Determines when to display playback bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>playback background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets playback bar background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>controls color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets playback controls color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets playback bar height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slider color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets playback bar slider color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blurred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable playback bar background blurring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controls</source>
        <translation type="unfinished">Controls</translation>
    </message>
    <message>
        <source>Sets element color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets selected state color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets border color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>selected border color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets selected state border color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>border size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets border size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets border radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>selected font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets selected state font color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>image position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets image position relative to the text label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>image align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets image align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>image size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets image size relative to the text label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slider (or switch) thumb color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>selected slider color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets selected state slider color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slider size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets slider (or switch) track size relative to the thumb size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets number of visible items in the tumbler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>over color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets element color on mouse entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>over border color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets element border color on mouse entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>over font color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets element font color on mouse entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>over slider color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets element slider color on mouse entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>over control colorize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets over element colorize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>control colorize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets element colorize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>selected control colorize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets selected element colorize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inner padding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished">Page</translation>
    </message>
    <message>
        <source>Sets page background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets page background image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background fill mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets page background fill mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets page overlay image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets page overlay fill mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enable scrollbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrollbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to show scrollbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets scrollbar size relative to page size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets scrollbar radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets scrollbar background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets scrollbar color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auto hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets item id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>qml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets user qml file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current page title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current page number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets current page number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>previous page title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets previous page title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>previous page number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets previous page number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>count pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets count of pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is page changing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets true if page animation is in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maximized title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets maximized widget title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inactivity time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets inactivity time in seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>have maximized item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets true if there is maximized widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished">Scale</translation>
    </message>
    <message>
        <source>Editor width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editor height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datetime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets timestamp (number of seconds since 1970-01-01T00:00:00 Universal Coordinated Time).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets formatted time HH:MM:SS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>date string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets formatted date YYYY-MM-DD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>date time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets formatted datetime YYYY-MM-DD HH:MM:SS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>date time UTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets formatted UTC datetime YYYY-MM-DD HH:MM:SS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets current day (1 to 31)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leading zero day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets current day with leading zero (01 to 31)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets current day of the week (1 = Monday to 7 = Sunday)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>day of week name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets current day of the week (Monday to Sunday)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets current month (1 to 12)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>month name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets current year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets time zone id, America/Los_Angeles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pressed key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets last pressed key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>released key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets last released key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hold key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets last hold key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pressed key text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets last pressed key text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mouse x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets mouse x position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mouse y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets mouse y position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>app state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets current state of the application, 0 - Suspended, 1 - Hidden, 2 - Inactive, 3 - Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>os</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets name of the operating system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>os version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets version of the operating system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tablet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets true if device is tablet or false if device is phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets true if project orientation is Landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets true if project orientation is Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>screen landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets true if screen orientation is Landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sensor orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 - orientation is unknown, 1 - TopUp, 2 - TopDown, 3 - LeftUp, 4 - RightUp, 5 - FaceUp, 6 - FaceDown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pixel ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen&apos;s ratio between physical pixels and device-independent pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>incoming content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>incoming contact name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>incoming contact phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>incoming url</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system delivers the URL to your app when another app opens a URL containing your custom scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>push notification title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>push notification body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets locale (en_US, de_DE, etc.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets language (en, de, etc.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets device id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check if the internet connection is up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dark mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets true if system ui is Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dark mode project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>overwrite downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite already existing files on download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add extension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add file extension to the files which do not have an extension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets download status (1 - progress, 2 - success, 3 - error)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>downloads progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets download progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>downloaded size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets downloaded bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>downloaded total size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets size of downloaded file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets download error message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>downloaded file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets last downloaded file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>downloads count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets number of downloaded files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password to exit the exported project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>target device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main target device is used only for preview purposes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blur effect when flipping pages or maximizing widgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>asynchronous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable asynchronous loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>load on demand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable loading on demand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page image cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable page image cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>screensaver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval for automatic page change when idle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>volume</source>
        <translation type="unfinished">volume</translation>
    </message>
    <message>
        <source>Holds the audio volume from 0 (silence) to 100 (full volume)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>force asynchronous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force asynchronous loading (experimental)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>force unstyled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force unstyled widgets to increase performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cache images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to cache images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>smooth images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to smooth images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show trail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse trail</source>
        <translation type="unfinished">Mouse trail</translation>
    </message>
    <message>
        <source>Display trails from touches or gestures (only for Desktop apps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trail color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable random trail color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trail size in pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cache size MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the maximum size in MB of the disk cache to be size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publish</source>
        <translation type="unfinished">Publish</translation>
    </message>
    <message>
        <source>Defines what happens when the device screen resolution has a different size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fullscreen maximize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize widgets to fullscreen regardless of the fill mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fullscreen background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit page background image to fullscreen regardless of the fill mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scale fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>window type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets window type of exported project. Possible values are: Fullscreen, Maximized or Fixed sized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>force project size</source>
        <translation type="unfinished">force project size</translation>
    </message>
    <message>
        <source>Enable fullscreen on multiple monitors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>window title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets window title of exported project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets start page of exported project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>google analytics</source>
        <translation type="unfinished">google analytics</translation>
    </message>
    <message>
        <source>Sets Google Analytics Id (GA_TRACKING_ID)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rotate maximized item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to allow rotation of maximized item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>video renderer</source>
        <translation type="unfinished">video renderer</translation>
    </message>
    <message>
        <source>Sets video renderer (for Windows only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firebase auth signed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firebase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firebase auth error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firebase auth error id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firebase user id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firebase user name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firebase user email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firebase user phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firebase user photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firebase user provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firebase device token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firebase storage url</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firebase storage error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>accelerometerX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation type="unfinished">Sensors</translation>
    </message>
    <message>
        <source>Accelerometer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets acceleration on the X axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>accelerometerY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets acceleration on the Y axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>accelerometerZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets acceleration on the Z axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable accelerometer sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ambient light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ambient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets ambient light level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ambient temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets ambient temperature in degree Celsius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light (amb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable ambient light sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature (amb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable ambient temperature sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>compass azimuth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets azimuth of the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable compass sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gyroscope x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gyroscope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets angular velocity around the x axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gyroscope y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets angular velocity around the y axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gyroscope z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets angular velocity around the z axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable gyroscope sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>light illuminance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished">Light</translation>
    </message>
    <message>
        <source>Gets light level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable light sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>magnetometer x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnetometer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets raw magnetic flux density on the X axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>magnetometer y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets raw magnetic flux density on the Y axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>magnetometer z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets raw magnetic flux density on the Z axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable magnetometer sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orientation value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets orientation of the device&lt;br&gt;0 - The orientation is unknown.&lt;br&gt;1 - The Top edge of the device is pointing up.&lt;br&gt;2 - The Top edge of the device is pointing down.&lt;br&gt;3 - The Left edge of the device is pointing up.&lt;br&gt;4 - The Right edge of the device is pointing up.&lt;br&gt;5 - The Face of the device is pointing up.&lt;br&gt;6 - The Face of the device is pointing down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable orientation sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pressure value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets atmospheric pressure value in Pascals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pressure temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets pressure sensor&apos;s temperature value in degrees Celsius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable pressure sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>proximity value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proximity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets value indicating if something is near</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable proximity sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rotation x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished">Rotation</translation>
    </message>
    <message>
        <source>Gets rotation around the x axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rotation y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets rotation around the y axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rotation z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets rotation around the z axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable rotation sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tilt rotation x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets amount of tilt on the X axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tilt rotation y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets amount of tilt on the Y axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable tilt sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS</source>
        <translation type="unfinished">GPS</translation>
    </message>
    <message>
        <source>Enable GPS sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets current longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets current latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets current altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets value of the direction of travel in degrees from true north</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets value of speed(m/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vertical speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets value of the vertical speed in meters per second(m/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets timestamp when this position was received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interaction</source>
        <translation type="unfinished">Interaction</translation>
    </message>
    <message>
        <source>Gets property page loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>static</source>
        <translation type="unfinished">static</translation>
    </message>
    <message>
        <source>Sets static page. Widgets of that page are not deallocated when that page exits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>soft static</source>
        <translation type="unfinished">soft static</translation>
    </message>
    <message>
        <source>Sets soft static page. Only widget content is deallocated when that page exits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets true if there is maximized widget on page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True if this page is the current; otherwise false.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon</source>
        <translation type="unfinished">Icon</translation>
    </message>
    <message>
        <source>x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation type="unfinished">Geometry</translation>
    </message>
    <message>
        <source>Sets x position relative to the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets y position relative to the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets width relative to the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets height relative to the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to fix width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed height</source>
        <translation type="unfinished">Fixed height</translation>
    </message>
    <message>
        <source>Enable to fix height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to left align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to right align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to top align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to bottom align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margin left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets left margin relative to the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margin right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets right margin relative to the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margin top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets top margin relative to the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margin bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets bottom margin relative to the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vertically center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to vertically center item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>horizontally center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to horizontally center item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed width actual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed height actual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets scale factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zOrder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets stacking order. By default is 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>textureX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets texture x offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>textureY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets texture y offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mouseX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets mouse x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mouseY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets mouse y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets item geometry in format {x,y,width,height}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets item position in format {x,y}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets item center in format {x,y}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets item size in format {width,height}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets rotation in degrees about the x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets rotation in degrees about the y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets rotation in degrees about the z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets origin point offset for x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets origin point offset for y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation x origin y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>origin point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets origin point of the rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maximizable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable maximizing to page on press</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable user interaction with the widget content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable input actions like Press, Click, Double Click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable free widget dragging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lock size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to lock widget size while dragging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lock ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to lock widget size ratio while dragging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lock width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to lock widget width while dragging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lock height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to lock widget height while dragging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min scale</source>
        <translation type="unfinished">min scale</translation>
    </message>
    <message>
        <source>Minimum scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>max scale</source>
        <translation type="unfinished">max scale</translation>
    </message>
    <message>
        <source>Maximum scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pinch ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinch ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lock rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to lock widget rotation while dragging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lock x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lock y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable dynamically load and unload widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If clipping is enabled, an item will clip its own painting, as well as the painting of its children, to its bounding rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>force style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Override force styled option in Project Inspector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>force cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Override cache images option in Project Inspector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>force smooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Override smooth images option in Project Inspector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>smooth scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prevents flickering during resize animations. Do not enable for non-animated objects.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>full resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force image full resolution. Note that large images can significantly increase memory usage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable retina support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets item visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maximized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets true if widget is maximized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size changing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is styled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is have scripts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation type="unfinished">Pressed</translation>
    </message>
    <message>
        <source>Dragged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Child is selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Child index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grid count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>relative screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fit to container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>animate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current widget title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>child element count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find out how many child elements a Group element has</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table instance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation type="unfinished">Scroll</translation>
    </message>
    <message>
        <source>Determines whether widgets are retained outside the visible area of the view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable clipping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dynamic loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable to load all widgets at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unload widgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable to prevent unloading already loaded widgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>load on scroll stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to load widgets only on scroll stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>content x</source>
        <translation type="unfinished">content x</translation>
    </message>
    <message>
        <source>Gets content x position from 0 to 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>content y</source>
        <translation type="unfinished">content y</translation>
    </message>
    <message>
        <source>Gets content y position from 0 to 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disable v scroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable group vertical scroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disable h scroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable group horizontal scroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whether the group is currently moving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delegate type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data source type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fileName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current file name, i.e. `base.wiki` of full path `/home/ulmeth/docs/base.wiki`</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fullPath</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current full path to file, i.e. `/home/ulmeth/docs/base.wiki`</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fileExtension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current file extension, i.e. `wiki` of full path `/home/ulmeth/docs/base.wiki`</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dirName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current dir name, i.e. `/home/ulmeth/docs/` of full path `/home/ulmeth/docs/base.wiki`</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets property block loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connected table value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connected table index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connected table row id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>field index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current field index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>field name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current field name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current row index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rows count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of rows in table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>selected rows count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of selected rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>last row index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index of last row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>replacement pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sql query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sql query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parse query id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>userQuery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User sql query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished">Font</translation>
    </message>
    <message>
        <source>Font family name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets text underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets text italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets font weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>capitalization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets capitalization for text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letterspacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spacing between individual letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal alignment of text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical alignment of text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wrap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrap text to the widget&apos;s width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line height mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Determines how the line height is specified, proportional to the line or fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets line height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets line count to limit the number of lines that the text item will show.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>size mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the font size of the displayed text is determined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>max size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>system font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predefined font style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>elide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elide parts of the text fit to the Text item&apos;s width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical padding around the content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal padding around the content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Native text rendering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable if you prefer text to look native on the target platform and do not require advanced features such as transformation of the text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>split ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>split h align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split horizontal alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>split v align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split vertical alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>split font ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split font size ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Splash screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Splash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets splash screen image (will be resized to fit the 512x512 px on desktops)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mac icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets icon for Mac (.icns)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Splash scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Splash screen image scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Splash color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Splash screen background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maximize animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize animation style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize animation duration in milliseconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page animation style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page animation duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>animate navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animate navigation layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>transition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transition style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>drag area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag area size: margins only or all widget area.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turning area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size of screen edges that allow turning the pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>statusbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation type="unfinished">Status bar</translation>
    </message>
    <message>
        <source>Display status bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable dark text of status bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status bar background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ignore dark mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>navigation bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation bar</source>
        <translation type="unfinished">Navigation bar</translation>
    </message>
    <message>
        <source>Display navigation bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>navigation bar dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable dark navigation bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font name i o s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typography</source>
        <translation type="unfinished">Typography</translation>
    </message>
    <message>
        <source>Font name android</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font name mac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font name win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font title size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font title weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font title large size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font title large weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font paragraph size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font paragraph weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font paragraph serif size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font paragraph serif weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font link size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font link weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font secondary size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font secondary weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font caption size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font caption weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font action size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font action weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark mode</source>
        <translation type="unfinished">Dark mode</translation>
    </message>
    <message>
        <source>Application url</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parse</source>
        <translation type="unfinished">Parse</translation>
    </message>
    <message>
        <source>Parse server URL, for example https://parse.example.com/api</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parse application id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parse application master key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parse client key, not always required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is logged in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True if user have active session token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last parse errror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contains Last Parse error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destructed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximized item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimized item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop all media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key released</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clicked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse moved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimized item end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximized item end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swipe left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swipe right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swipe up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swipe down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incoming Url</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incoming content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incoming contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picker closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push Notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firebase signed changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firebase signed in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firebase signed out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firebase sms code sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firebase verification email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firebase email reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firebase profile updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firebase error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firebase storage uploaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggled maximizing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NotCurrent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unpinch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database rows count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database row removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database row added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database data changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database query success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database query error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database query status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currrent index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link clicked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converted base64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run JavaScript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load progress changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Url changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found place index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrieved user location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User location updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current index changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current value changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat avatar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unchecked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished with changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceptable changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected date changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected date interval changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Init</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished">Update</translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Save</translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Http end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Http success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Http request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Http ssl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Http ssl error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Http timeout error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String hashed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String crypted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String not empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boolean changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boolean true</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boolean false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array length changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array not empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purchased</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pdf loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pdf error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logged in changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parse error occurred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to page by number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>_cond1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>_ifop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>_cond2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to page by name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prev page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Execute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished">Quit</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished">Print</translation>
    </message>
    <message>
        <source>Minimize all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save text to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Url</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Url by scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unload unused pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open camera picker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open photo picker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open video picker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open video camera picker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open contact picker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set dark mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download url</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort all downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get downloaded file by index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get downloaded file by name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear cache</source>
        <translation type="unfinished">Clear cache</translation>
    </message>
    <message>
        <source>Sensors start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensors stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firebase SignIn Google</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firebase SignIn Facebook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firebase Email Register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firebase Email SignIn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firebase Email Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firebase Phone Register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firebase Phone Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firebase SignOut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firebase Delete User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firebase Update Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firebase Update Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firebase Update Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscribe notification topic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>topic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsubscribe notification topic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload file to storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove file from storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unload page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show item by name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide item by name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause all animations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume all animations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set size and position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set size and position cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring to front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle maximize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set interactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>newInteractive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>force</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set gradient color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set overlay color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set blur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parallax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set texture x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set texture y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll to widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Widget index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll to widget name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Widget name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll to position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll to top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll to left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll to right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable vertical scroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable horizontal scroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable vertical scroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable horizontal scroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prev item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sql query begin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sql query field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fieldName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fieldValue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sql query end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set field value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set multiple fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Json data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add empty row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove row by id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove row by index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove all rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update database force</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set current db row id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set database url</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set firebase path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recreate database from raw data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rawData</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update row from raw data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rowIndex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>replace entire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add row from raw data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set table value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rowId</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepend text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll to end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to Base64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load html document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set url</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to user location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for nearby places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>placeName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select found place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>place index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove all markers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get current address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get nearby places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear searchbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrieve user location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrieve user city</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set frame rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on front camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on rear camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle front/rear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set X rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>newXAngle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Y rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>newYAngle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Z rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>newZAngle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set X position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>newXPos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Y position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>newYPos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Z position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>newZPos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set current index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prev index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set row id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repaint table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll to index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter data custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>comparisonOperator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SQL filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>whereClause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove current row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove all filtered rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row to string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rowNumber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row to json</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column to string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>columnNumber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add instance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>suffix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncheck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set index by text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set index by value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force active focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select date interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear selected date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>newUrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear cookies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>newValue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set string silent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace between text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>begin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>newstring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simplified string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uppercase string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowercase string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Truncate string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate hash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encrypt string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>secret</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrypt string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set number silent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ceil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random</source>
        <translation type="unfinished">Random</translation>
    </message>
    <message>
        <source>min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random float</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set boolean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set boolean silent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set true</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set locale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished">Date</translation>
    </message>
    <message>
        <source>dateString</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setDate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setFullYear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setHours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setMilliseconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setMinutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setMonth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setSeconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setTimestamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setUTCDate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setUTCFullYear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setUTCHours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setUTCMilliseconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setUTCMinutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setUTCMonth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setUTCSeconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>addDays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ndays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>addMSecs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>msecs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>addMonths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nmonths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>addSecs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>secs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>addYears</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nyears</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set array silent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished">Insert</translation>
    </message>
    <message>
        <source>i</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished">Remove</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort numeric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>newLength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open base64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>base64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parse login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parse logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parse sign up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>additionalInfo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Execute cloud function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arguments json</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open page by number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open page by name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open page by id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open next page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open prev page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Execute custom script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate the screen by 180 degree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print current page on default printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize all maximized items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop playing all media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save current page as image to default Documents folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save text to the file created in Documents folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the specified URL scheme is handled by another app, OS launches that app and passes the URL to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file in external app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unload pages, keep in memory only current page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove downloaded file by name, empty filename to remove all files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removes all items from the cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start receiving data from sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop receiving data from sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manually fire Enter event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manually fire Press event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manually fire Click event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manually fire Double click event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set item x and y position, 0 is top-left side of parent, 1 is bottom-right side of parent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set item width and height, 1 to fill parent width or height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set item size and position, where lt is distance from parent top-left to item top-left, rb is distance from parent bottom-right to item bottom-right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset item size and position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring item to front of all items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send item to back of all items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize maximizing or maximize minimizing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the item as image to default Documents folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set bitmap scale, scale = 1 is default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle item visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable user interaction with the widget content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set item interactive to true or false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable input actions like Press, Click, Double Click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set item visibility to true or false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set item as the current item in parent container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manually fire Release event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set item opacity from 0 to 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set item background color using hex color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set item background gradient using hex color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set item overlay color using hex color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set item blur strength, 0 is no blur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set item x position, 0 is left side of parent, 1 is right side of parent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set item y position, 0 is top side of parent, 1 is bottom side of parent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set item width, 1 to fill parent width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set item height, 1 to fill parent height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate item to newAngle degree, 0 is default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate item about the x to newAngle degree, 0 is default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate item about the y to newAngle degree, 0 is default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parallax movement effect. Set loops = 0 to stop animation. Direction = 1 - from left, 2 - from right, 3 - from top, 4 - from bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll to required widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll to required widget by name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll to custom position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show playback panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide playback panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start sql query insert or update. Use row id -1 to add new row, 0 to change last added row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add field to sql query. You need to call Start sql query before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run sql query previously started with Sql query begin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add or modify row by field name. Use row id -1 to add new row, 0 to change last added row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add or modify row by field name from a json object. Empty `row id` will add new row. Example: `{&amp;#34;field1&amp;#34;:&amp;#34;field1 value&amp;#34;,&amp;#34;field2&amp;#34;:&amp;#34;field2 value&amp;#34;}`</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use row index -1 to add new row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append text to the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepend text to the beginning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaces every occurrence of the string search with the string replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open next image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open previous image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open image by index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run custom javascript code, i.e. `alert&amp;#40;document.title + document.location&amp;#41;`</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go back to previous page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go forward to next page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stops loading the current url</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload the current url</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loads the specified html content to the web view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play next video in playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play next prev in playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play video by number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the center position of the map in geographical coordinates: latitude and longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show place on map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for nearby places by place name, will be saved into the foundPlacesList property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select found place by index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get places for current address, will be saved into the placesList property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select place by index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set zoom level from 1 to 21</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run custom javascript code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gets selected address or map center address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get places of selected address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrieve current user location address, city, country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrieve current user location by ip, city and country only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open next video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open previous video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open video by index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show next frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show prev frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save camera frame to image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click item at index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle checked state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set current index by text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set current index by value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets focus on the widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the size of the model to size. If size is greater than the current size, empty elements are added to the end. If size is less than the current size, elements are removed from the end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select date, YYYY-MM-DD, i.e. 2018-09-27</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select date interval, YYYY-MM-DD, i.e. 2018-09-27</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show calendar for date, YYYY-MM-DD, i.e. 2018-09-27</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show calendar for year, i.e. 2017</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show calendar for month, 1 to 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appends the string newValue onto the end of this string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepends the string newValue to the beginning of this string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaces every occurrence of the string between Begin and End with the string Newstring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removes n characters from the string, starting at the given position index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This function returns a section of the string. This string is treated as a sequence of fields separated by the character, separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets a string that has whitespace removed from the start and the end, and that has each sequence of internal whitespace replaced with a single space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets a substring that contains the n leftmost characters of the string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets a substring that contains the n rightmost characters of the string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets an uppercase copy of the string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets an lowercase copy of the string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Truncates the string at the given position index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate hashes of current string: MD5, SHA1, SHA-256, SHA-512. Result will saved into hashMd5, hashSha1, hashSha256, hashSha512 properties and String hashed event will be emitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encrypt string using AES encryption algorithm. Result will saved into cryptedString property and String crypted event will be emitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrypt string using AES encryption algorithm. Result will saved into cryptedString property and String crypted event will be emitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets absolute value of a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounds a number up to the next largest whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the largest integer less than or equal to a given number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the largest of two numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the lowest-valued of two numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets a integer random number in the range min-max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets a floating random number in the range min-max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the square root of a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the number to the exponent power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the natural logarithm of a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the cosine of the current number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the sine of the current number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the tangent of the current number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E.g. en-US, ko-KR. Empty locale will use current user locale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty dateString to set current date, Unix timestamp in milliseconds or string value representing a date, specified in a format RFC 2822 or ISO 8601</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the Date object to the time represented by a number of milliseconds since January 1, 1970, 00:00:00 UTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the Date object to the time represented by a number of seconds since January 1, 1970, 00:00:00 UTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when any item property is changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when visible object has been instantiated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when visible object has been destruction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when any page was opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when leave any page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when application state changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when project is opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when project orientation changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when device orientation changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when sensor data changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when any item is maximized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when any item is minimized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when key is pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when key is released</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when key is hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when back is pressed on Android device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when mouse is pressed on page or widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when mouse is released on page or widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when mouse is moved on page or widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when mouse over page or widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when network connection is changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when any item is minimized end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when any item is maximized end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when swipe left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when swipe right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when swipe up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when swipe down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when event when incoming url is delivered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when received content or file from other app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when received contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when file sharing finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when camera or photo picker closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when push notification is received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when system dark mode is changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when the page was opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when leave the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when current page is changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event before open page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when mouse is pressed on the page or widget on the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when mouse is released</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when double clicked on the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when page item is maximized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when page item is minimized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when mouse over page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when page loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when the item is maximized or minimized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when item is maximized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when item is minimized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when item is hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when item is shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when visibility is toggled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when mouse/touch is pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when mouse/touch is pressed or released</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when mouse/touch is released or canceled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when mouse/touch is clicked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when double clicked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when mouse/touch is hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event while mouse with button pressed moved inside widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when mouse over widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when mouse out widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when item loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when the item is the current item in parent container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when the item is not current item in parent container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out gesture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in gesture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when drag started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when dropped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when database is updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when database is changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when database rows count changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when database row is removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when database row is added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when database data is changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when database query successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when database query error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when database query error or successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event while scrolling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when start scrolling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when stop scrolling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when content is scrolled down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when content is scrolled up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when content is scrolled left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when content is scrolled right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when content size is changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when current index is changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when text is changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when link is clicked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when text is scrolled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when scroll is finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when next image is displayed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when prev image is displayed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when current image is changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when current image is converted to Base64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when playing started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when playing stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when playing paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when page is loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when error is raised</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when page loading progress is changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when url is changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when current video is changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when google api is loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when map is shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when map coordinates is changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when map address is ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when user click on map to add marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when places list is ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when found places list is ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when found place index is changed, when user click on marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when next video is displayed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when prev video is displayed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when next frame is shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when prev frame is shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when camera frame was captured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when pin is clicked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when current value is changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when selection is cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when chat avatar photo is clicked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when Row to string, Row to json or Column to string ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when item is checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when item is unchecked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when checked state is toggled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when index is changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when return is pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when user has pressed Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when user has pressed Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when the Return or Enter key is pressed or the text input loses focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when the Return or Enter key is pressed or the text input loses focus and text was changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when current text is acceptable or not acceptable to input mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when an element is about to receive focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when an element is about to lose focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when selected date is changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when selected date interval is changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when record started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when record paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when record stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when record error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event when record state is changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event init</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array item added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array item removed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMapModelCommand</name>
    <message>
        <source>Add key item on delegate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add text item on delegate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add image item on delegate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change item key on delegate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change item text on delegate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change item image on delegate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move item on delegate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove item on delegate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMediaActions</name>
    <message>
        <source>the list is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no item at that index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the frame rate must be 1 to 360</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the block keeps no list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>already at that item</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CModelReader</name>
    <message>
        <source>The file does not hold a project model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project model has no format number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file was created by a newer version of Quillora. Please update the application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project model has no project object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project model nests its pages and groups more than %1 levels deep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project model is damaged: %1 (line %2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CModelXmlDevice</name>
    <message>
        <source>The project model is truncated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project model is damaged or too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project model is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file does not hold a project model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project model cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project model is too large.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMoveItemCommand</name>
    <message>
        <source>Move item in hierarchy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move items in hierarchy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNetworkRules</name>
    <message>
        <source>not a usable address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only http and https addresses can be used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plain http is allowed only to this computer or to an address of the project; use https</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CObjectImportForm</name>
    <message>
        <source>Import project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add item</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CObjectImporterModule</name>
    <message>
        <source>&lt;h3&gt;This file was created by a newer version of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import a project...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some imported actions named objects that were not imported. They now name no object; choose their objects again:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its first page holds no item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The component &quot;%1&quot; adds nothing.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPackageArchive</name>
    <message>
        <source>a symbolic link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an empty name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a backslash in the name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an absolute path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a drive or device name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a control character in the name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a reference to a parent folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The package has more than %1 entries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it leaves the folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder of that name exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the folder for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The package unpacks to more than %1 GiB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is not allowed: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The package has no member &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The member &quot;%1&quot; is not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The member &quot;%1&quot; cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The member &quot;%1&quot; is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The member &quot;%1&quot; is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk may be full or not writable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not part of a project package</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot move %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot replace the folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is not a Quillora project or is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPackageCheck</name>
    <message>
        <source>The file %1 is not a Quillora project or is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project model of %1 is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is not a Quillora project.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPackageOpener</name>
    <message>
        <source>The package cannot be opened: no cache.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The package holds no project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPackageServer</name>
    <message>
        <source>The package server did not start in time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The package server ended before it was ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>python3 was not found.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CParse</name>
    <message>
        <source>The project has no Parse server address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Parse server address &quot;%1&quot; is not usable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Parse server address must use https, because the master key is sent with every request.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Parse server redirected the request; redirects are not followed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server answered with status %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Parse server did not answer in time, or its answer was too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Parse server did not answer with a JSON object.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CParseQueriesModel</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use cache</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CProject</name>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is too large for a project model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project could not be written without losing text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPsdImporter</name>
    <message>
        <source>PSD Convertation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image tool &quot;convert&quot; (ImageMagick) could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting psd file...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPurchaseActions</name>
    <message>
        <source>In-app purchases are not available on this platform</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CQmlEditor</name>
    <message>
        <source>User Script Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;Save the changes in Code Editor?&lt;/h3&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save and Run</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CResourceManager</name>
    <message>
        <source>No package is set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is not allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSceneRecorder</name>
    <message>
        <source>No microphone found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Music folder cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CScriptArgumentEditor</name>
    <message>
        <source>Form</source>
        <translation type="unfinished">Form</translation>
    </message>
    <message>
        <source>Object:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparison Operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished">%</translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>equal to (==)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not equal (!=)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>greater than (&gt;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>less than (&lt;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>greater than or equal to (&gt;=)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>less than or equal to (&lt;=)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>contains (includes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not contains (!includes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>starts with (startsWith)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not starts with (!startsWith)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ends with (endsWith)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not ends with (!endsWith)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Argument:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable 2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CScriptUndoCommand</name>
    <message>
        <source>Add action to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove action from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update action of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move action from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid object</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CScriptViews</name>
    <message>
        <source>not shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this view cannot do that</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CScriptsEditor</name>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to add a new action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to delete the selected action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished">Remove</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished">Duplicate</translation>
    </message>
    <message>
        <source>Condition:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable to show events and actions for the selected object only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IF (condition)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conditional statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation</source>
        <translation type="unfinished">Animation</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specifies the easing curve used for the animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration of the animation, in milliseconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infinity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generated script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an action to run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No project is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The action is not complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions are paused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The live view shows no page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The target no longer exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The target is not on the shown page.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CScriptsEditorArgumentMenu</name>
    <message>
        <source>Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Const argument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event 2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CScriptsModel</name>
    <message>
        <source>Type</source>
        <comment>Script table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <comment>Script table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <comment>Script table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target</source>
        <comment>Script table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <comment>Script table</comment>
        <translation type="unfinished">Action</translation>
    </message>
    <message>
        <source>Delay</source>
        <comment>Script table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeats</source>
        <comment>Script table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat interval</source>
        <comment>Script table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arguments</source>
        <comment>Script table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IF (condition)</source>
        <comment>Script table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third argument</source>
        <comment>Script table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4Third argument</source>
        <comment>Script table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5Third argument</source>
        <comment>Script table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6Third argument</source>
        <comment>Script table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation type</source>
        <comment>Script table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation duration</source>
        <comment>Script table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item whose event triggers an action. To change the cell value, double-click the cell</source>
        <comment>Script table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event that triggers an action. To change the cell value, double-click the cell</source>
        <comment>Script table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item for which the action is triggered. To change the cell value, double-click the cell</source>
        <comment>Script table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To change the cell value, double-click the cell.</source>
        <comment>Script table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To delay an action, use the Delay field. Enter the time in milliseconds. When the event occurs, the action will be executed only after the set time.</source>
        <comment>Script table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set project property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set project style option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set project font option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set page property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set page style option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set page font option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set group property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set group style option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set group font option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set style option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set font option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set content property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions/Common</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions/Animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions/Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions/Firebase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions/Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parse</source>
        <translation type="unfinished">Parse</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add triggers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove triggers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Select event&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Select action&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Select page&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infinity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IF %1</source>
        <comment>a condition in the Actions table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script code: %1</source>
        <comment>an argument given as code</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set %1</source>
        <comment>an action that sets the named property</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a page&apos;s title and its number in the project, for pages of one title</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSourceCheck</name>
    <message>
        <source>The XML declares entities of its own at line %1, column %2; such files are not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The XML nests deeper than %1 levels at line %2, column %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The XML cannot be read at line %1, column %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The XML holds no element.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The JSON nests deeper than %1 levels at line %2, column %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The JSON cannot be read at line %1, column %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSqlActionsProcessor</name>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CSqlDataColumnsCommand</name>
    <message>
        <source>Update columns</source>
        <translation type="unfinished">Update columns</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table of the database &quot;%1&quot; cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSqlDataModel</name>
    <message>
        <source>Change table data value.</source>
        <translation>Change table data value.</translation>
    </message>
</context>
<context>
    <name>CSqlDataRowCommand</name>
    <message>
        <source>Insert row</source>
        <translation>Insert row</translation>
    </message>
    <message>
        <source>Delete row</source>
        <translation>Delete row</translation>
    </message>
</context>
<context>
    <name>CSqlModel</name>
    <message>
        <source>Only a query that reads rows can run for a block.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CStylePropertyCommand</name>
    <message>
        <source>Change item style</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTableFieldsDialog</name>
    <message>
        <source>Select fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick the fields the table shows, and drag them into the order it shows them in. With none ticked it shows every field.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTableView</name>
    <message>
        <source>Copy file name</source>
        <translation>Copy file name</translation>
    </message>
    <message>
        <source>Paste file name</source>
        <translation>Paste file name</translation>
    </message>
    <message>
        <source>Rename file</source>
        <translation>Rename file</translation>
    </message>
</context>
<context>
    <name>CTemplateTexts</name>
    <message>
        <source>Blank</source>
        <translation type="unfinished">Blank</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation type="unfinished">Basic</translation>
    </message>
    <message>
        <source>Article</source>
        <translation type="unfinished">Article</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation type="unfinished">Cover</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation type="unfinished">Navigation</translation>
    </message>
    <message>
        <source>Master page</source>
        <translation type="unfinished">Master page</translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation type="unfinished">Page 1</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished">Contents</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation type="unfinished">Heading</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation type="unfinished">Headline</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation type="unfinished">Lead</translation>
    </message>
    <message>
        <source>Body</source>
        <translation type="unfinished">Body</translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished">Title</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation type="unfinished">Subtitle</translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished">Text</translation>
    </message>
    <message>
        <source>Headline of the article</source>
        <translation type="unfinished">Headline of the article</translation>
    </message>
    <message>
        <source>A short lead that tells what the article is about.</source>
        <translation type="unfinished">A short lead that tells what the article is about.</translation>
    </message>
    <message>
        <source>The text of the article.</source>
        <translation type="unfinished">The text of the article.</translation>
    </message>
    <message>
        <source>Title of the issue</source>
        <translation type="unfinished">Title of the issue</translation>
    </message>
    <message>
        <source>Write your text here.</source>
        <translation type="unfinished">Write your text here.</translation>
    </message>
    <message>
        <source>Your title</source>
        <translation type="unfinished">Your title</translation>
    </message>
</context>
<context>
    <name>CTransformBlockCommand</name>
    <message>
        <source>Convert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVariables</name>
    <message>
        <source>Quillora project (*.vxa)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillora files (*.vxa *.vxc *.quillorax)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CWebAddress</name>
    <message>
        <source>No web address is given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only http and https addresses open in a web page block.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a web address.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CWebAddressNote</name>
    <message>
        <source>Opens %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CWebMapActions</name>
    <message>
        <source>no location-by-address service is available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CXmlEditor</name>
    <message>
        <source>Project XML Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CameraContent</name>
    <message>
        <source>Camera</source>
        <translation type="unfinished">Camera</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>default camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the camera has no front or rear position</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartLegend</name>
    <message>
        <source>and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartsContent</name>
    <message>
        <source>all %1 rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>first %1 of %2 rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>first %1 of %2 rows, scale of all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Select Color</translation>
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
        <translation>T</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Pick</translation>
    </message>
</context>
<context>
    <name>ComponentContent</name>
    <message>
        <source>Error</source>
        <translation type="unfinished">Error</translation>
    </message>
    <message>
        <source>The component&apos;s QML file cannot be loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the component has no %1 function</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DioramaContent</name>
    <message>
        <source>no item at that index</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GalleryContent</name>
    <message>
        <source>this gallery&apos;s album is off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IInspector</name>
    <message>
        <source>Widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation type="unfinished">Geometry</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished">Page</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished">Font</translation>
    </message>
    <message>
        <source>AllInOne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LottieContent</name>
    <message>
        <source>The animation file is missing or larger than 64 MiB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapContent</name>
    <message>
        <source>Map tiles unavailable: offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map tiles unavailable: no tile service configured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search unavailable: no geocoding service configured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No place found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the map shows a web page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no geocoding service is configured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no place at that index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no place or address given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no place name given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no place is selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the zoom is from 1 to 21</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the map shows no web page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there are no markers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the map has no search box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>location not available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Model3DContent</name>
    <message>
        <source>3D view needs OpenGL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model file is missing or larger than 64 MiB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Model3DScene</name>
    <message>
        <source>The model file cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParseQueryDialog</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check json</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished">TextLabel</translation>
    </message>
    <message>
        <source>Ok!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parse query</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PdfViewerContent</name>
    <message>
        <source>The PDF file cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayerExitGuard</name>
    <message>
        <source>The password is wrong. The project stays open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the password to close the project:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayerRequests</name>
    <message>
        <source>Videos (*.mp4 *.webm *.ogv *.mkv *.mov *.avi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a photo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayerWindow</name>
    <message>
        <source>%1 - Quillora Preview</source>
        <comment>the preview window&apos;s title: the previewed device</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Quillora: Unable to init</source>
        <comment>Viewer</comment>
        <translation type="unfinished">Quillora: Unable to init</translation>
    </message>
    <message>
        <source>Quillora: Unable to init</source>
        <comment>Designer</comment>
        <translation>Quillora: Unable to init</translation>
    </message>
</context>
<context>
    <name>QMainWindow</name>
    <message>
        <source>Undo: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordContent</name>
    <message>
        <source>Recorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>default microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not recording here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VariableChip</name>
    <message>
        <source>HTTP %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoContent</name>
    <message>
        <source>video playback unavailable on this machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>video format not supported on this machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>video file cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>video cannot be played</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebContent</name>
    <message>
        <source>no page is loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no earlier page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no later page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the block shows its snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page %1 could not be loaded: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YouTubeContent</name>
    <message>
        <source>no video service configured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>video service unreachable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not playing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>editor</name>
    <message>
        <source>Master page item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
