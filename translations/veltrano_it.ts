<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ContactChoiceDialog</name>
    <message>
        <source>Choose contacts for the radio</source>
        <translation>Scegli i contatti per la radio</translation>
    </message>
    <message>
        <source>&amp;Countries:</source>
        <translation>&amp;Paesi:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Paesi</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Filter the countries and regions</source>
        <translation>Filtra i paesi e le regioni</translation>
    </message>
    <message>
        <source>&amp;Most wanted first</source>
        <translation>I più &amp;desiderati per primi</translation>
    </message>
    <message>
        <source>Most wanted first</source>
        <translation>I più desiderati per primi</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Su</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Giù</translation>
    </message>
    <message>
        <source>&amp;Fill the radio</source>
        <translation>&amp;Riempi la radio</translation>
    </message>
    <message>
        <source>Names in &amp;ASCII (Müller → Muller)</source>
        <translation>Nomi in &amp;ASCII (Niccolò → Niccolo)</translation>
    </message>
    <message>
        <source>&amp;One contact per ID</source>
        <translation>&amp;Un contatto per ID</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>Scr&amp;ivi</translation>
    </message>
</context>
<context>
    <name>FailureBox</name>
    <message>
        <source>Fehler</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Fehlerbericht</source>
        <translation>Rapporto di errore</translation>
    </message>
</context>
<context>
    <name>ReportAssistant</name>
    <message>
        <source>Kontaktdaten</source>
        <translation>Dati di contatto</translation>
    </message>
    <message>
        <source>Damit wir Sie bei Rückfragen erreichen können.</source>
        <translation>Per poterLa contattare in caso di domande.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>E-Mail-Adresse:</source>
        <translation>Indirizzo e-mail:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Was haben Sie getan, als der Fehler auftrat?</source>
        <translation>Che cosa stava facendo quando si è verificato l&apos;errore?</translation>
    </message>
    <message>
        <source>Bildschirmfoto</source>
        <translation>Schermata</translation>
    </message>
    <message>
        <source>Ein Bild der Fenster der Anwendung wird mitgeschickt.</source>
        <translation>Viene inviata anche un&apos;immagine delle finestre dell&apos;applicazione.</translation>
    </message>
    <message>
        <source>Bildschirmfoto anhängen</source>
        <translation>Allega la schermata</translation>
    </message>
</context>
<context>
    <name>veltrano::ContactChoiceModel</name>
    <message>
        <source>(no country)</source>
        <translation>(nessun paese)</translation>
    </message>
    <message>
        <source>This database holds %1 contacts; the radio takes %2.</source>
        <translation>Questo database contiene %1 contatti; la radio ne accetta %2.</translation>
    </message>
    <message>
        <source>(no region)</source>
        <translation>(nessuna regione)</translation>
    </message>
    <message>
        <source>your own contacts %1</source>
        <translation>contatti personali %1</translation>
    </message>
    <message>
        <source>%1 %2 of %3</source>
        <translation>%1 %2 di %3</translation>
    </message>
    <message>
        <source>%1 left out</source>
        <translation>senza %1</translation>
    </message>
    <message>
        <source>%1 more rows left out</source>
        <translation>senza altre %1 righe</translation>
    </message>
    <message>
        <source>the first %1 of the database</source>
        <translation>i primi %1 del database</translation>
    </message>
    <message>
        <source>%1 in part</source>
        <translation>%1 in parte</translation>
    </message>
    <message>
        <source>then the nearest %1 (%2)</source>
        <translation>poi i %1 più vicini (%2)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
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
        <translation>I propri contatti %1</translation>
    </message>
</context>
<context>
    <name>veltrano::DatabaseFetch</name>
    <message>
        <source>The server of the database could not be reached. Check the internet connection and try again.</source>
        <translation>Impossibile raggiungere il server del database. Controllare la connessione a Internet e riprovare.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate was refused (%1). Check the computer&apos;s date and time; a network that intercepts secure connections needs its administrator.</source>
        <translation>Il certificato del server è stato rifiutato (%1). Controllare data e ora del computer; in una rete che intercetta le connessioni sicure, rivolgersi al suo amministratore.</translation>
    </message>
    <message>
        <source>The server answered with an error (%1). Try again later.</source>
        <translation>Il server ha risposto con un errore (%1). Riprovare più tardi.</translation>
    </message>
    <message>
        <source>The server sent more than a user database can be (over 256 MiB), so the fetch was given up. Try again later.</source>
        <translation>Il server ha inviato più di quanto possa essere un database utenti (oltre 256 MiB), quindi lo scaricamento è stato interrotto. Riprovare più tardi.</translation>
    </message>
    <message>
        <source>The server stopped sending, or sent too slowly. Check the internet connection and try again.</source>
        <translation>Il server ha smesso di inviare, o inviava troppo lentamente. Controllare la connessione a Internet e riprovare.</translation>
    </message>
    <message>
        <source>The transfer broke off before the database was complete. Check the internet connection and try again.</source>
        <translation>Il trasferimento si è interrotto prima che il database fosse completo. Controllare la connessione a Internet e riprovare.</translation>
    </message>
    <message>
        <source>The server sent something other than the user database (%1). Try again later.</source>
        <translation>Il server ha inviato qualcosa di diverso dal database utenti (%1). Riprovare più tardi.</translation>
    </message>
    <message>
        <source>The disk of %1 is full. Make room on it and try again.</source>
        <translation>Il disco di %1 è pieno. Liberare spazio e riprovare.</translation>
    </message>
    <message>
        <source>The database cannot be saved in %1 (%2). Check that the folder can be written.</source>
        <translation>Impossibile salvare il database in %1 (%2). Controllare che la cartella sia scrivibile.</translation>
    </message>
    <message>
        <source>The server sent the fetch on to where it is not followed (%1).</source>
        <translation>Il server ha reindirizzato lo scaricamento a un indirizzo che non viene seguito (%1).</translation>
    </message>
    <message>
        <source>The fetch was cancelled.</source>
        <translation>Lo scaricamento è stato annullato.</translation>
    </message>
    <message>
        <source>The database could not be fetched (%1).</source>
        <translation>Impossibile scaricare il database (%1).</translation>
    </message>
    <message>
        <source>The earlier copy, if any, is unchanged.</source>
        <translation>L&apos;eventuale copia precedente è invariata.</translation>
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
        <translation>Impossibile creare il file &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>veltrano::FailureAdvice</name>
    <message>
        <source>The disk is full: the contacts file %1 could not be written. Free some space there, or copy the database to another drive and choose it there; an earlier contacts file of that name is unchanged.</source>
        <translation>Il disco è pieno: impossibile scrivere il file dei contatti %1. Liberare spazio sul disco, oppure copiare il database su un&apos;altra unità e sceglierlo lì; un file dei contatti precedente con lo stesso nome è invariato.</translation>
    </message>
    <message>
        <source>The disk is full: the contacts file %1 could not be written (%2 free). Free some space there, or copy the database to another drive and choose it there; an earlier contacts file of that name is unchanged.</source>
        <translation>Il disco è pieno: impossibile scrivere il file dei contatti %1 (%2 liberi). Liberare spazio sul disco, oppure copiare il database su un&apos;altra unità e sceglierlo lì; un file dei contatti precedente con lo stesso nome è invariato.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file: choose the database file in it and press Transform again.</source>
        <translation>%1 è una cartella, non un file: scegliere il file del database al suo interno e premere di nuovo «Converti».</translation>
    </message>
    <message>
        <source>Another program holds %1 open: close the file there and press Transform again.</source>
        <translation>Un altro programma tiene aperto %1: chiudere lì il file e premere di nuovo «Converti».</translation>
    </message>
    <message>
        <source>%1 cannot be read: you may not read it, or another program holds it open. Copy it into a folder of your own, or close that program, and press Transform again.</source>
        <translation>Impossibile leggere %1: non si ha il permesso di leggerlo, oppure un altro programma lo tiene aperto. Copiarlo in una cartella propria, o chiudere quel programma, e premere di nuovo «Converti».</translation>
    </message>
    <message>
        <source>%1 cannot be read as a database file: it is no plain file, or it changed while it was read. Choose the database file and press Transform again.</source>
        <translation>Impossibile leggere %1 come file di database: non è un file normale, oppure è cambiato durante la lettura. Scegliere il file del database e premere di nuovo «Converti».</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2): close the program that holds it, or choose another copy of the database, and press Transform again.</source>
        <translation>Impossibile aprire %1 (%2): chiudere il programma che lo tiene aperto, oppure scegliere un&apos;altra copia del database, e premere di nuovo «Converti».</translation>
    </message>
    <message>
        <source>The contacts file %1 is write-protected: remove its protection, or copy the database into another folder and choose it there, and press Transform again.</source>
        <translation>Il file dei contatti %1 è protetto da scrittura: rimuovere la protezione, oppure copiare il database in un&apos;altra cartella e sceglierlo lì, e premere di nuovo «Converti».</translation>
    </message>
    <message>
        <source>The contacts file %1 cannot be written: a folder of that name stands in its place. Rename or move that folder, or choose the database in another folder.</source>
        <translation>Impossibile scrivere il file dei contatti %1: al suo posto c&apos;è una cartella con quel nome. Rinominare o spostare quella cartella, oppure scegliere il database in un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>The contacts file %1 cannot be written: the drive is read-only. Choose another folder or copy the database into a folder you may write to, choose it there and press Transform again.</source>
        <translation>Impossibile scrivere il file dei contatti %1: l&apos;unità è di sola lettura. Scegliere un&apos;altra cartella o copiare il database in una cartella in cui si può scrivere, sceglierlo lì e premere di nuovo «Converti».</translation>
    </message>
    <message>
        <source>The contacts file %1 cannot be written: its folder is read-only for you. Choose another folder or copy the database into a folder you may write to, choose it there and press Transform again.</source>
        <translation>Impossibile scrivere il file dei contatti %1: non si ha il permesso di scrivere nella sua cartella. Scegliere un&apos;altra cartella o copiare il database in una cartella in cui si può scrivere, sceglierlo lì e premere di nuovo «Converti».</translation>
    </message>
    <message>
        <source>The contacts file %1 cannot be written (%2): choose another folder or copy the database into a folder you may write to, choose it there and press Transform again.</source>
        <translation>Impossibile scrivere il file dei contatti %1 (%2): scegliere un&apos;altra cartella o copiare il database in una cartella in cui si può scrivere, sceglierlo lì e premere di nuovo «Converti».</translation>
    </message>
    <message>
        <source>The contacts file %1 could not be written (%2): choose another folder or copy the database into a folder you may write to, choose it there and press Transform again.</source>
        <translation>Non è stato possibile scrivere il file dei contatti %1 (%2): scegliere un&apos;altra cartella o copiare il database in una cartella in cui si può scrivere, sceglierlo lì e premere di nuovo «Converti».</translation>
    </message>
    <message>
        <source>%1 has its fields separated by &apos;;&apos;, as a spreadsheet program saves CSV in many languages, so no contacts file was written: save it with commas between the fields and press Transform again.</source>
        <translation>I campi di %1 sono separati da «;», come un foglio di calcolo salva il CSV in molte lingue, quindi non è stato scritto alcun file dei contatti: salvarlo con le virgole tra i campi e premere di nuovo «Converti».</translation>
    </message>
    <message>
        <source>%1 is a PDF document, not a user database, so no contacts file was written. Choose the database itself (UserDb.bin, or user.csv of radioid.net).</source>
        <translation>%1 è un documento PDF, non un database utenti, quindi non è stato scritto alcun file dei contatti. Scegliere il database stesso (UserDb.bin, o user.csv di radioid.net).</translation>
    </message>
    <message>
        <source>%1 is a spreadsheet or an archive, not a user database, so no contacts file was written: save the database as CSV with commas between the fields and choose that file.</source>
        <translation>%1 è un foglio di calcolo o un archivio, non un database utenti, quindi non è stato scritto alcun file dei contatti: salvare il database come CSV con le virgole tra i campi e scegliere quel file.</translation>
    </message>
    <message>
        <source>%1 is a web page, not the database, so no contacts file was written: fetch the database itself with &quot;Fetch today&apos;s database&quot; or save the file that the page links to.</source>
        <translation>%1 è una pagina web, non il database, quindi non è stato scritto alcun file dei contatti: scaricare il database stesso con «Scarica il database di oggi» o salvare il file a cui rimanda la pagina.</translation>
    </message>
    <message>
        <source>%1 holds no record of a user database, so no contacts file was written. Choose the database itself (UserDb.bin, or user.csv of radioid.net).</source>
        <translation>%1 non contiene alcun record di un database utenti, quindi non è stato scritto alcun file dei contatti. Scegliere il database stesso (UserDb.bin, o user.csv di radioid.net).</translation>
    </message>
    <message>
        <source>%1 is UTF-16 text (&quot;Unicode&quot;): open it in an editor, save it as UTF-8 or ANSI, and press Transform again.</source>
        <translation>%1 è testo UTF-16 («Unicode»): aprirlo in un editor, salvarlo come UTF-8 o ANSI e premere di nuovo «Converti».</translation>
    </message>
</context>
<context>
    <name>veltrano::OpenDialog</name>
    <message>
        <source>Laden der USERDB.BIN</source>
        <translation>Carica USERDB.BIN</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tutti i file</translation>
    </message>
</context>
<context>
    <name>veltrano::ReportAssistant</name>
    <message>
        <source>&lt; &amp;Zurück</source>
        <translation>&lt; &amp;Precedente</translation>
    </message>
    <message>
        <source>&amp;Weiter &gt;</source>
        <translation>&amp;Successivo &gt;</translation>
    </message>
    <message>
        <source>&amp;Fertig stellen</source>
        <translation>&amp;Fine</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>veltrano::ReporterSettings</name>
    <message>
        <source>In der Anwendung trat ein Fehler auf</source>
        <translation>Si è verificato un errore nell&apos;applicazione</translation>
    </message>
    <message>
        <source>Die Datei &quot;%modname%&quot; scheint defekt zu sein!</source>
        <translation>Il file &quot;%modname%&quot; sembra danneggiato!</translation>
    </message>
    <message>
        <source>Sende einen Fehlerbericht</source>
        <translation>Invia il rapporto</translation>
    </message>
    <message>
        <source>Fehlerbericht speichern</source>
        <translation>Salva il rapporto</translation>
    </message>
    <message>
        <source>Fehlerbericht anzeigen</source>
        <translation>Mostra il rapporto</translation>
    </message>
    <message>
        <source>Anwendung fortsetzen</source>
        <translation>Continua l&apos;applicazione</translation>
    </message>
    <message>
        <source>Anwendung neu starten</source>
        <translation>Riavvia l&apos;applicazione</translation>
    </message>
    <message>
        <source>Anwendung schließen</source>
        <translation>Chiudi l&apos;applicazione</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Einen Moment bitte...</source>
        <translation>Un momento, prego...</translation>
    </message>
    <message>
        <source>Fehlerbericht der Anwendung %appname%</source>
        <translation>Rapporto di errore dell&apos;applicazione %appname%</translation>
    </message>
    <message>
        <source>Fehlerbericht wurde als Anlage beigefügt.</source>
        <translation>Il rapporto di errore è allegato.</translation>
    </message>
    <message>
        <source>Sende Fehlerbericht per E-Mail</source>
        <translation>Invio del rapporto di errore per e-mail</translation>
    </message>
    <message>
        <source>Sorry, das Senden des Fehlerberichts per E-Mail hat nicht funktioniert!</source>
        <translation>Spiacenti, l&apos;invio del rapporto di errore per e-mail non è riuscito!</translation>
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
        <translation>Converti UserDb.bin per MD9600/MD2017</translation>
    </message>
    <message>
        <source>Select UserDb.bin first</source>
        <translation>Scegli prima UserDb.bin</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>Process action</source>
        <translation>Operazione</translation>
    </message>
    <message>
        <source>File not exists or blocked</source>
        <translation>Il file non esiste o è bloccato</translation>
    </message>
    <message>
        <source>Choose the database file (F4)</source>
        <translation>Scegli il file del database (F4)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Scroll the log up and down</source>
        <translation>Scorri il registro in alto e in basso</translation>
    </message>
    <message>
        <source>Scroll the log sideways</source>
        <translation>Scorri il registro lateralmente</translation>
    </message>
    <message>
        <source>&amp;Fetch today&apos;s database</source>
        <translation>&amp;Scarica il database di oggi</translation>
    </message>
    <message>
        <source>Open f&amp;older</source>
        <translation>Apri la &amp;cartella</translation>
    </message>
    <message>
        <source>O&amp;wn contacts...</source>
        <translation>&amp;Miei contatti...</translation>
    </message>
    <message>
        <source>Choose your own contacts</source>
        <translation>Scegli i contatti personali</translation>
    </message>
    <message>
        <source>Fetch today&apos;s database</source>
        <translation>Scarica il database di oggi</translation>
    </message>
    <message>
        <source>Open the folder of the contacts file</source>
        <translation>Apri la cartella del file dei contatti</translation>
    </message>
    <message>
        <source>Choose the file of your own contacts</source>
        <translation>Scegli il file dei contatti personali</translation>
    </message>
    <message>
        <source>The file of your own contacts %1 does not exist or is blocked. Choose it again with &quot;Own contacts&quot;.</source>
        <translation>Il file dei contatti personali %1 non esiste o è bloccato. Sceglierlo di nuovo con «Contatti personali».</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made (%2). Check that it is no file and that its parent folder can be written.</source>
        <translation>Impossibile creare la cartella %1 (%2). Controllare che non sia un file e che la cartella superiore sia scrivibile.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Cancel the fetch</source>
        <translation>Annulla lo scaricamento</translation>
    </message>
    <message>
        <source>Go on adding your own contacts of %1 to every contacts file?</source>
        <translation>Continuare ad aggiungere i contatti personali di %1 a ogni file dei contatti?</translation>
    </message>
    <message>
        <source>No file of your own contacts</source>
        <translation>Nessun file di contatti personali</translation>
    </message>
</context>
</TS>
