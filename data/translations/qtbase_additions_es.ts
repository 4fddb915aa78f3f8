<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Spanish texts that Qt's own es catalogue lacks (the file dialogs' "Type"
     column); loaded on top of it. Compiled with lrelease into
     translations/qtbase_additions_es.qm. -->
<TS version="2.1" language="es">
  <context>
    <name>QAbstractFileIconProvider</name>
    <message>
      <source>Drive</source>
      <translation>Unidad</translation>
    </message>
    <message>
      <source>Folder</source>
      <comment>All other platforms</comment>
      <translation>Carpeta</translation>
    </message>
    <message>
      <source>Unknown</source>
      <translation>Desconocido</translation>
    </message>
  </context>
</TS>
