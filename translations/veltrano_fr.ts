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
    <message>
        <source>Filter the countries and regions</source>
        <translation>Filtrer les pays et les régions</translation>
    </message>
    <message>
        <source>&amp;Most wanted first</source>
        <translation>Les plus &amp;souhaités en premier</translation>
    </message>
    <message>
        <source>Most wanted first</source>
        <translation>Les plus souhaités en premier</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>&amp;Fill the radio</source>
        <translation>&amp;Remplir la radio</translation>
    </message>
    <message>
        <source>Names in &amp;ASCII (Müller → Muller)</source>
        <translation>Noms en &amp;ASCII (Hervé → Herve)</translation>
    </message>
    <message>
        <source>&amp;One contact per ID</source>
        <translation>&amp;Un contact par ID</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>É&amp;crire</translation>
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
        <source>(no region)</source>
        <translation>(aucune région)</translation>
    </message>
    <message>
        <source>your own contacts %1</source>
        <translation>vos contacts personnels %1</translation>
    </message>
    <message>
        <source>%1 %2 of %3</source>
        <translation>%1 %2 sur %3</translation>
    </message>
    <message>
        <source>%1 left out</source>
        <translation>sans %1</translation>
    </message>
    <message>
        <source>%1 more rows left out</source>
        <translation>sans %1 autres lignes</translation>
    </message>
    <message>
        <source>the first %1 of the database</source>
        <translation>les %1 premiers de la base de données</translation>
    </message>
    <message>
        <source>%1 in part</source>
        <translation>%1 en partie</translation>
    </message>
    <message>
        <source>then the nearest %1 (%2)</source>
        <translation>puis les %1 plus proches (%2)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>veltrano::ContactChoiceOrder</name>
    <message>
        <source>%1 — %2 · %3</source>
        <translation>%1 — %2 · %3</translation>
    </message>
    <message>
        <source>Your own contacts %1</source>
        <translation>Vos propres contacts %1</translation>
    </message>
</context>
<context>
    <name>veltrano::DatabaseFetch</name>
    <message>
        <source>The server of the database could not be reached. Check the internet connection and try again.</source>
        <translation>Le serveur de la base de données est injoignable. Vérifiez la connexion Internet et réessayez.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate was refused (%1). Check the computer&apos;s date and time; a network that intercepts secure connections needs its administrator.</source>
        <translation>Le certificat du serveur a été refusé (%1). Vérifiez la date et l&apos;heure de l&apos;ordinateur ; sur un réseau qui intercepte les connexions sécurisées, adressez-vous à son administrateur.</translation>
    </message>
    <message>
        <source>The server answered with an error (%1). Try again later.</source>
        <translation>Le serveur a répondu par une erreur (%1). Réessayez plus tard.</translation>
    </message>
    <message>
        <source>The server sent more than a user database can be (over 256 MiB), so the fetch was given up. Try again later.</source>
        <translation>Le serveur a envoyé plus qu&apos;une base d&apos;utilisateurs ne peut faire (plus de 256 Mio) ; le téléchargement a été abandonné. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>The server stopped sending, or sent too slowly. Check the internet connection and try again.</source>
        <translation>Le serveur a cessé d&apos;envoyer, ou envoyait trop lentement. Vérifiez la connexion Internet et réessayez.</translation>
    </message>
    <message>
        <source>The transfer broke off before the database was complete. Check the internet connection and try again.</source>
        <translation>Le transfert s&apos;est interrompu avant que la base de données soit complète. Vérifiez la connexion Internet et réessayez.</translation>
    </message>
    <message>
        <source>The server sent something other than the user database (%1). Try again later.</source>
        <translation>Le serveur a envoyé autre chose que la base d&apos;utilisateurs (%1). Réessayez plus tard.</translation>
    </message>
    <message>
        <source>The disk of %1 is full. Make room on it and try again.</source>
        <translation>Le disque de %1 est plein. Libérez de la place et réessayez.</translation>
    </message>
    <message>
        <source>The database cannot be saved in %1 (%2). Check that the folder can be written.</source>
        <translation>La base de données ne peut pas être enregistrée dans %1 (%2). Vérifiez que le dossier est accessible en écriture.</translation>
    </message>
    <message>
        <source>The server sent the fetch on to where it is not followed (%1).</source>
        <translation>Le serveur a redirigé le téléchargement vers une adresse qui n&apos;est pas suivie (%1).</translation>
    </message>
    <message>
        <source>The fetch was cancelled.</source>
        <translation>Le téléchargement a été annulé.</translation>
    </message>
    <message>
        <source>The database could not be fetched (%1).</source>
        <translation>La base de données n&apos;a pas pu être téléchargée (%1).</translation>
    </message>
    <message>
        <source>The earlier copy, if any, is unchanged.</source>
        <translation>La copie précédente, s&apos;il y en a une, est inchangée.</translation>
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
    <name>veltrano::FailureAdvice</name>
    <message>
        <source>The disk is full: the contacts file %1 could not be written. Free some space there, or copy the database to another drive and choose it there; an earlier contacts file of that name is unchanged.</source>
        <translation>Le disque est plein : le fichier de contacts %1 n&apos;a pas pu être écrit. Libérez de la place sur ce disque, ou copiez la base de données sur un autre lecteur et choisissez-la là ; un fichier de contacts antérieur du même nom est inchangé.</translation>
    </message>
    <message>
        <source>The disk is full: the contacts file %1 could not be written (%2 free). Free some space there, or copy the database to another drive and choose it there; an earlier contacts file of that name is unchanged.</source>
        <translation>Le disque est plein : le fichier de contacts %1 n&apos;a pas pu être écrit (%2 libres). Libérez de la place sur ce disque, ou copiez la base de données sur un autre lecteur et choisissez-la là ; un fichier de contacts antérieur du même nom est inchangé.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file: choose the database file in it and press Transform again.</source>
        <translation>%1 est un dossier, pas un fichier : choisissez le fichier de la base de données qu&apos;il contient, puis cliquez à nouveau sur « Convertir ».</translation>
    </message>
    <message>
        <source>Another program holds %1 open: close the file there and press Transform again.</source>
        <translation>Un autre programme garde %1 ouvert : fermez-y le fichier, puis cliquez à nouveau sur « Convertir ».</translation>
    </message>
    <message>
        <source>%1 cannot be read: you may not read it, or another program holds it open. Copy it into a folder of your own, or close that program, and press Transform again.</source>
        <translation>%1 ne peut pas être lu : vous n&apos;avez pas le droit de le lire, ou un autre programme le garde ouvert. Copiez-le dans un de vos dossiers, ou fermez ce programme, puis cliquez à nouveau sur « Convertir ».</translation>
    </message>
    <message>
        <source>%1 cannot be read as a database file: it is no plain file, or it changed while it was read. Choose the database file and press Transform again.</source>
        <translation>%1 ne peut pas être lu comme fichier de base de données : ce n&apos;est pas un fichier ordinaire, ou il a changé pendant la lecture. Choisissez le fichier de la base de données, puis cliquez à nouveau sur « Convertir ».</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2): close the program that holds it, or choose another copy of the database, and press Transform again.</source>
        <translation>%1 ne peut pas être ouvert (%2) : fermez le programme qui le garde ouvert, ou choisissez une autre copie de la base de données, puis cliquez à nouveau sur « Convertir ».</translation>
    </message>
    <message>
        <source>The contacts file %1 is write-protected: remove its protection, or copy the database into another folder and choose it there, and press Transform again.</source>
        <translation>Le fichier de contacts %1 est protégé en écriture : enlevez sa protection, ou copiez la base de données dans un autre dossier et choisissez-la là, puis cliquez à nouveau sur « Convertir ».</translation>
    </message>
    <message>
        <source>The contacts file %1 cannot be written: a folder of that name stands in its place. Rename or move that folder, or choose the database in another folder.</source>
        <translation>Le fichier de contacts %1 ne peut pas être écrit : un dossier de ce nom se trouve à sa place. Renommez ou déplacez ce dossier, ou choisissez la base de données dans un autre dossier.</translation>
    </message>
    <message>
        <source>The contacts file %1 cannot be written: the drive is read-only. Choose another folder or copy the database into a folder you may write to, choose it there and press Transform again.</source>
        <translation>Le fichier de contacts %1 ne peut pas être écrit : le lecteur est en lecture seule. Choisissez un autre dossier ou copiez la base de données dans un dossier où vous pouvez écrire, choisissez-la là, puis cliquez à nouveau sur « Convertir ».</translation>
    </message>
    <message>
        <source>The contacts file %1 cannot be written: its folder is read-only for you. Choose another folder or copy the database into a folder you may write to, choose it there and press Transform again.</source>
        <translation>Le fichier de contacts %1 ne peut pas être écrit : vous n&apos;avez pas le droit d&apos;écrire dans son dossier. Choisissez un autre dossier ou copiez la base de données dans un dossier où vous pouvez écrire, choisissez-la là, puis cliquez à nouveau sur « Convertir ».</translation>
    </message>
    <message>
        <source>The contacts file %1 cannot be written (%2): choose another folder or copy the database into a folder you may write to, choose it there and press Transform again.</source>
        <translation>Le fichier de contacts %1 ne peut pas être écrit (%2) : choisissez un autre dossier ou copiez la base de données dans un dossier où vous pouvez écrire, choisissez-la là, puis cliquez à nouveau sur « Convertir ».</translation>
    </message>
    <message>
        <source>The contacts file %1 could not be written (%2): choose another folder or copy the database into a folder you may write to, choose it there and press Transform again.</source>
        <translation>Le fichier de contacts %1 n&apos;a pas pu être écrit (%2) : choisissez un autre dossier ou copiez la base de données dans un dossier où vous pouvez écrire, choisissez-la là, puis cliquez à nouveau sur « Convertir ».</translation>
    </message>
    <message>
        <source>%1 has its fields separated by &apos;;&apos;, as a spreadsheet program saves CSV in many languages, so no contacts file was written: save it with commas between the fields and press Transform again.</source>
        <translation>Les champs de %1 sont séparés par « ; », comme un tableur enregistre le CSV dans beaucoup de langues ; aucun fichier de contacts n&apos;a donc été écrit : enregistrez-le avec des virgules entre les champs, puis cliquez à nouveau sur « Convertir ».</translation>
    </message>
    <message>
        <source>%1 is a PDF document, not a user database, so no contacts file was written. Choose the database itself (UserDb.bin, or user.csv of radioid.net).</source>
        <translation>%1 est un document PDF, pas une base d&apos;utilisateurs ; aucun fichier de contacts n&apos;a donc été écrit. Choisissez la base de données elle-même (UserDb.bin, ou user.csv de radioid.net).</translation>
    </message>
    <message>
        <source>%1 is a spreadsheet or an archive, not a user database, so no contacts file was written: save the database as CSV with commas between the fields and choose that file.</source>
        <translation>%1 est un classeur ou une archive, pas une base d&apos;utilisateurs ; aucun fichier de contacts n&apos;a donc été écrit : enregistrez la base de données en CSV avec des virgules entre les champs et choisissez ce fichier.</translation>
    </message>
    <message>
        <source>%1 is a web page, not the database, so no contacts file was written: fetch the database itself with &quot;Fetch today&apos;s database&quot; or save the file that the page links to.</source>
        <translation>%1 est une page web, pas la base de données ; aucun fichier de contacts n&apos;a donc été écrit : téléchargez la base de données elle-même avec « Télécharger la base du jour » ou enregistrez le fichier vers lequel la page renvoie.</translation>
    </message>
    <message>
        <source>%1 holds no record of a user database, so no contacts file was written. Choose the database itself (UserDb.bin, or user.csv of radioid.net).</source>
        <translation>%1 ne contient aucun enregistrement d&apos;une base d&apos;utilisateurs ; aucun fichier de contacts n&apos;a donc été écrit. Choisissez la base de données elle-même (UserDb.bin, ou user.csv de radioid.net).</translation>
    </message>
    <message>
        <source>%1 is UTF-16 text (&quot;Unicode&quot;): open it in an editor, save it as UTF-8 or ANSI, and press Transform again.</source>
        <translation>%1 est un texte UTF-16 (« Unicode ») : ouvrez-le dans un éditeur, enregistrez-le en UTF-8 ou en ANSI, puis cliquez à nouveau sur « Convertir ».</translation>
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
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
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
    <message>
        <source>&amp;Fetch today&apos;s database</source>
        <translation>&amp;Télécharger la base du jour</translation>
    </message>
    <message>
        <source>Open f&amp;older</source>
        <translation>Ouvrir le &amp;dossier</translation>
    </message>
    <message>
        <source>O&amp;wn contacts...</source>
        <translation>&amp;Mes contacts...</translation>
    </message>
    <message>
        <source>Choose your own contacts</source>
        <translation>Choisir vos contacts personnels</translation>
    </message>
    <message>
        <source>Fetch today&apos;s database</source>
        <translation>Télécharger la base du jour</translation>
    </message>
    <message>
        <source>Open the folder of the contacts file</source>
        <translation>Ouvrir le dossier du fichier de contacts</translation>
    </message>
    <message>
        <source>Choose the file of your own contacts</source>
        <translation>Choisir le fichier de vos contacts personnels</translation>
    </message>
    <message>
        <source>The file of your own contacts %1 does not exist or is blocked. Choose it again with &quot;Own contacts&quot;.</source>
        <translation>Le fichier de vos contacts personnels %1 n&apos;existe pas ou est verrouillé. Choisissez-le de nouveau avec « Contacts personnels ».</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made (%2). Check that it is no file and that its parent folder can be written.</source>
        <translation>Le dossier %1 ne peut pas être créé (%2). Vérifiez que ce n&apos;est pas un fichier et que le dossier parent est accessible en écriture.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cancel the fetch</source>
        <translation>Annuler le téléchargement</translation>
    </message>
    <message>
        <source>Go on adding your own contacts of %1 to every contacts file?</source>
        <translation>Continuer d&apos;ajouter vos contacts personnels de %1 à chaque fichier de contacts ?</translation>
    </message>
    <message>
        <source>No file of your own contacts</source>
        <translation>Aucun fichier de contacts personnels</translation>
    </message>
</context>
</TS>
