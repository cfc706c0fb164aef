<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ContactChoiceDialog</name>
    <message>
        <source>Choose contacts for the radio</source>
        <translation>Choisir les contacts pour la radio</translation>
    </message>
    <message>
        <source>&amp;Countries:</source>
        <translation>&amp;Pays :</translation>
    </message>
    <message>
        <source>Filter the countries</source>
        <translation>Filtrer les pays</translation>
    </message>
    <message>
        <source>Names in ASCII (Müller → Muller)</source>
        <translation>Noms en ASCII (Hervé → Herve)</translation>
    </message>
    <message>
        <source>One contact per ID</source>
        <translation>Un contact par ID</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Write the first 100,000</source>
        <translation>Écrire les 100&#x202f;000 premiers</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
</context>
<context>
    <name>FailureBox</name>
    <message>
        <source>Fehler</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Fehlerbericht</source>
        <translation>Rapport d&apos;erreur</translation>
    </message>
</context>
<context>
    <name>ReportAssistant</name>
    <message>
        <source>Kontaktdaten</source>
        <translation>Coordonnées</translation>
    </message>
    <message>
        <source>Damit wir Sie bei Rückfragen erreichen können.</source>
        <translation>Pour que nous puissions vous joindre si nous avons des questions.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>E-Mail-Adresse:</source>
        <translation>Adresse e-mail :</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Was haben Sie getan, als der Fehler auftrat?</source>
        <translation>Que faisiez-vous lorsque l&apos;erreur s&apos;est produite ?</translation>
    </message>
    <message>
        <source>Bildschirmfoto</source>
        <translation>Capture d&apos;écran</translation>
    </message>
    <message>
        <source>Ein Bild der Fenster der Anwendung wird mitgeschickt.</source>
        <translation>Une image des fenêtres de l&apos;application est jointe à l&apos;envoi.</translation>
    </message>
    <message>
        <source>Bildschirmfoto anhängen</source>
        <translation>Joindre la capture d&apos;écran</translation>
    </message>
</context>
<context>
    <name>veltrano::ContactChoiceModel</name>
    <message>
        <source>(no country)</source>
        <translation>(aucun pays)</translation>
    </message>
    <message>
        <source>This database holds %1 contacts; the radio takes %2.</source>
        <translation>Cette base de données contient %1 contacts ; la radio en accepte %2.</translation>
    </message>
    <message>
        <source>%1 of %2 chosen</source>
        <translation>%1 sur %2 choisis</translation>
    </message>
    <message>
        <source> — more than the radio takes: it keeps the first %1</source>
        <translation> — plus que la radio n&apos;en accepte : elle garde les %1 premiers</translation>
    </message>
</context>
<context>
    <name>veltrano::ExceptionReporter</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Datei &quot;%1&quot; kann nicht erstellt werden.</source>
        <translation>Le fichier « %1 » ne peut pas être créé.</translation>
    </message>
</context>
<context>
    <name>veltrano::OpenDialog</name>
    <message>
        <source>Laden der USERDB.BIN</source>
        <translation>Charger USERDB.BIN</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>veltrano::ReportAssistant</name>
    <message>
        <source>&lt; &amp;Zurück</source>
        <translation>&lt; &amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Weiter &gt;</source>
        <translation>&amp;Suivant &gt;</translation>
    </message>
    <message>
        <source>&amp;Fertig stellen</source>
        <translation>&amp;Terminer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>veltrano::ReporterSettings</name>
    <message>
        <source>In der Anwendung trat ein Fehler auf</source>
        <translation>Une erreur s&apos;est produite dans l&apos;application</translation>
    </message>
    <message>
        <source>Die Datei &quot;%modname%&quot; scheint defekt zu sein!</source>
        <translation>Le fichier « %modname% » semble endommagé !</translation>
    </message>
    <message>
        <source>Sende einen Fehlerbericht</source>
        <translation>Envoyer le rapport</translation>
    </message>
    <message>
        <source>Fehlerbericht speichern</source>
        <translation>Enregistrer le rapport</translation>
    </message>
    <message>
        <source>Fehlerbericht anzeigen</source>
        <translation>Afficher le rapport</translation>
    </message>
    <message>
        <source>Anwendung fortsetzen</source>
        <translation>Continuer l&apos;application</translation>
    </message>
    <message>
        <source>Anwendung neu starten</source>
        <translation>Redémarrer l&apos;application</translation>
    </message>
    <message>
        <source>Anwendung schließen</source>
        <translation>Fermer l&apos;application</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Einen Moment bitte...</source>
        <translation>Un instant, s&apos;il vous plaît...</translation>
    </message>
    <message>
        <source>Fehlerbericht der Anwendung %appname%</source>
        <translation>Rapport d&apos;erreur de l&apos;application %appname%</translation>
    </message>
    <message>
        <source>Fehlerbericht wurde als Anlage beigefügt.</source>
        <translation>Le rapport d&apos;erreur est joint.</translation>
    </message>
    <message>
        <source>Sende Fehlerbericht per E-Mail</source>
        <translation>Envoi du rapport d&apos;erreur par e-mail</translation>
    </message>
    <message>
        <source>Sorry, das Senden des Fehlerberichts per E-Mail hat nicht funktioniert!</source>
        <translation>Désolé, l&apos;envoi du rapport d&apos;erreur par e-mail a échoué !</translation>
    </message>
</context>
<context>
    <name>veltrano::TfrmUserDb</name>
    <message>
        <source>Ver.: </source>
        <translation>Ver.: </translation>
    </message>
    <message>
        <source>Transform UserDb.bin for MD9600/MD2017 usage</source>
        <translation>Convertir UserDb.bin pour MD9600/MD2017</translation>
    </message>
    <message>
        <source>Select UserDb.bin first</source>
        <translation>Choisissez d&apos;abord UserDb.bin</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Process action</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>File not exists or blocked</source>
        <translation>Le fichier n&apos;existe pas ou est verrouillé</translation>
    </message>
    <message>
        <source>Choose the database file (F4)</source>
        <translation>Choisir le fichier de base de données (F4)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Scroll the log up and down</source>
        <translation>Faire défiler le journal vers le haut et vers le bas</translation>
    </message>
    <message>
        <source>Scroll the log sideways</source>
        <translation>Faire défiler le journal latéralement</translation>
    </message>
</context>
</TS>
