<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- French texts that Qt's own fr catalogue lacks (the file dialogs' "Type"
     column); loaded on top of it. Compiled with lrelease into
     translations/qtbase_additions_fr.qm. -->
<TS version="2.1" language="fr">
  <context>
    <name>QAbstractFileIconProvider</name>
    <message>
      <source>Drive</source>
      <translation>Lecteur</translation>
    </message>
    <message>
      <source>Folder</source>
      <comment>All other platforms</comment>
      <translation>Dossier</translation>
    </message>
    <message>
      <source>Unknown</source>
      <translation>Inconnu</translation>
    </message>
  </context>
</TS>
