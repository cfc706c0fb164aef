<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>ContactChoiceDialog</name>
    <message>
        <source>Choose contacts for the radio</source>
        <translation>Wybierz kontakty do radia</translation>
    </message>
    <message>
        <source>&amp;Countries:</source>
        <translation>&amp;Kraje:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Kraje</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Filter the countries and regions</source>
        <translation>Filtruj kraje i regiony</translation>
    </message>
    <message>
        <source>&amp;Most wanted first</source>
        <translation>Najbardziej &amp;pożądane najpierw</translation>
    </message>
    <message>
        <source>Most wanted first</source>
        <translation>Najbardziej pożądane najpierw</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>W &amp;górę</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>W &amp;dół</translation>
    </message>
    <message>
        <source>&amp;Fill the radio</source>
        <translation>&amp;Wypełnij radio</translation>
    </message>
    <message>
        <source>Names in &amp;ASCII (Müller → Muller)</source>
        <translation>Nazwy w &amp;ASCII (Wałęsa → Walesa)</translation>
    </message>
    <message>
        <source>&amp;One contact per ID</source>
        <translation>&amp;Jeden kontakt na ID</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>&amp;Zapisz</translation>
    </message>
</context>
<context>
    <name>FailureBox</name>
    <message>
        <source>Fehler</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Fehlerbericht</source>
        <translation>Raport o błędzie</translation>
    </message>
</context>
<context>
    <name>ReportAssistant</name>
    <message>
        <source>Kontaktdaten</source>
        <translation>Dane kontaktowe</translation>
    </message>
    <message>
        <source>Damit wir Sie bei Rückfragen erreichen können.</source>
        <translation>Abyśmy mogli się z Tobą skontaktować w razie pytań.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Imię i nazwisko:</translation>
    </message>
    <message>
        <source>E-Mail-Adresse:</source>
        <translation>Adres e-mail:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>Was haben Sie getan, als der Fehler auftrat?</source>
        <translation>Jakie czynności wykonywano, gdy wystąpił błąd?</translation>
    </message>
    <message>
        <source>Bildschirmfoto</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message>
        <source>Ein Bild der Fenster der Anwendung wird mitgeschickt.</source>
        <translation>Wraz z raportem zostanie wysłany obraz okien aplikacji.</translation>
    </message>
    <message>
        <source>Bildschirmfoto anhängen</source>
        <translation>Dołącz zrzut ekranu</translation>
    </message>
</context>
<context>
    <name>veltrano::ContactChoiceModel</name>
    <message>
        <source>(no country)</source>
        <translation>(bez kraju)</translation>
    </message>
    <message>
        <source>This database holds %1 contacts; the radio takes %2.</source>
        <translation>Kontakty w tej bazie danych: %1; radio przyjmuje %2.</translation>
    </message>
    <message>
        <source>(no region)</source>
        <translation>(bez regionu)</translation>
    </message>
    <message>
        <source>your own contacts %1</source>
        <translation>własne kontakty %1</translation>
    </message>
    <message>
        <source>%1 %2 of %3</source>
        <translation>%1 %2 z %3</translation>
    </message>
    <message>
        <source>%1 left out</source>
        <translation>pominięto: %1</translation>
    </message>
    <message>
        <source>%1 more rows left out</source>
        <translation>pominięto kolejne wiersze: %1</translation>
    </message>
    <message>
        <source>the first %1 of the database</source>
        <translation>pierwsze %1 z bazy danych</translation>
    </message>
    <message>
        <source>%1 in part</source>
        <translation>%1 częściowo</translation>
    </message>
    <message>
        <source>then the nearest %1 (%2)</source>
        <translation>potem %1 najbliższych (%2)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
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
        <translation>Własne kontakty %1</translation>
    </message>
</context>
<context>
    <name>veltrano::DatabaseFetch</name>
    <message>
        <source>The server of the database could not be reached. Check the internet connection and try again.</source>
        <translation>Nie można połączyć się z serwerem bazy danych. Sprawdź połączenie z internetem i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate was refused (%1). Check the computer&apos;s date and time; a network that intercepts secure connections needs its administrator.</source>
        <translation>Certyfikat serwera został odrzucony (%1). Sprawdź datę i godzinę komputera; w sieci przechwytującej bezpieczne połączenia zwróć się do jej administratora.</translation>
    </message>
    <message>
        <source>The server answered with an error (%1). Try again later.</source>
        <translation>Serwer odpowiedział błędem (%1). Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>The server sent more than a user database can be (over 256 MiB), so the fetch was given up. Try again later.</source>
        <translation>Serwer wysłał więcej, niż może mieć baza użytkowników (ponad 256 MiB), więc pobieranie przerwano. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>The server stopped sending, or sent too slowly. Check the internet connection and try again.</source>
        <translation>Serwer przestał wysyłać albo wysyłał zbyt wolno. Sprawdź połączenie z internetem i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The transfer broke off before the database was complete. Check the internet connection and try again.</source>
        <translation>Transfer przerwał się, zanim baza danych była kompletna. Sprawdź połączenie z internetem i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The server sent something other than the user database (%1). Try again later.</source>
        <translation>Serwer wysłał coś innego niż bazę użytkowników (%1). Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>The disk of %1 is full. Make room on it and try again.</source>
        <translation>Dysk z %1 jest pełny. Zwolnij na nim miejsce i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The database cannot be saved in %1 (%2). Check that the folder can be written.</source>
        <translation>Nie można zachować bazy danych w %1 (%2). Sprawdź, czy w folderze można zapisywać.</translation>
    </message>
    <message>
        <source>The server sent the fetch on to where it is not followed (%1).</source>
        <translation>Serwer przekierował pobieranie pod adres, pod który program nie przechodzi (%1).</translation>
    </message>
    <message>
        <source>The fetch was cancelled.</source>
        <translation>Pobieranie anulowano.</translation>
    </message>
    <message>
        <source>The database could not be fetched (%1).</source>
        <translation>Nie udało się pobrać bazy danych (%1).</translation>
    </message>
    <message>
        <source>The earlier copy, if any, is unchanged.</source>
        <translation>Wcześniejsza kopia, jeśli istnieje, pozostaje bez zmian.</translation>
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
        <translation>Nie można utworzyć pliku „%1”.</translation>
    </message>
</context>
<context>
    <name>veltrano::FailureAdvice</name>
    <message>
        <source>The disk is full: the contacts file %1 could not be written. Free some space there, or copy the database to another drive and choose it there; an earlier contacts file of that name is unchanged.</source>
        <translation>Dysk jest pełny: nie udało się zapisać pliku kontaktów %1. Zwolnij na nim miejsce albo skopiuj bazę danych na inny dysk i wybierz ją tam; wcześniejszy plik kontaktów o tej nazwie pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>The disk is full: the contacts file %1 could not be written (%2 free). Free some space there, or copy the database to another drive and choose it there; an earlier contacts file of that name is unchanged.</source>
        <translation>Dysk jest pełny: nie udało się zapisać pliku kontaktów %1 (wolne: %2). Zwolnij na nim miejsce albo skopiuj bazę danych na inny dysk i wybierz ją tam; wcześniejszy plik kontaktów o tej nazwie pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file: choose the database file in it and press Transform again.</source>
        <translation>%1 to folder, a nie plik: wybierz znajdujący się w nim plik bazy danych i ponownie kliknij „Konwertuj”.</translation>
    </message>
    <message>
        <source>Another program holds %1 open: close the file there and press Transform again.</source>
        <translation>Inny program trzyma otwarty plik %1: zamknij go tam i ponownie kliknij „Konwertuj”.</translation>
    </message>
    <message>
        <source>%1 cannot be read: you may not read it, or another program holds it open. Copy it into a folder of your own, or close that program, and press Transform again.</source>
        <translation>Nie można odczytać pliku %1: nie masz prawa go czytać albo inny program trzyma go otwartym. Skopiuj go do własnego folderu lub zamknij ten program i ponownie kliknij „Konwertuj”.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a database file: it is no plain file, or it changed while it was read. Choose the database file and press Transform again.</source>
        <translation>Nie można odczytać %1 jako pliku bazy danych: nie jest to zwykły plik albo zmienił się podczas odczytu. Wybierz plik bazy danych i ponownie kliknij „Konwertuj”.</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2): close the program that holds it, or choose another copy of the database, and press Transform again.</source>
        <translation>Nie można otworzyć %1 (%2): zamknij program, który go trzyma, lub wybierz inną kopię bazy danych i ponownie kliknij „Konwertuj”.</translation>
    </message>
    <message>
        <source>The contacts file %1 is write-protected: remove its protection, or copy the database into another folder and choose it there, and press Transform again.</source>
        <translation>Plik kontaktów %1 jest chroniony przed zapisem: zdejmij ochronę albo skopiuj bazę danych do innego folderu i wybierz ją tam i ponownie kliknij „Konwertuj”.</translation>
    </message>
    <message>
        <source>The contacts file %1 cannot be written: a folder of that name stands in its place. Rename or move that folder, or choose the database in another folder.</source>
        <translation>Nie można zapisać pliku kontaktów %1: w jego miejscu jest folder o tej nazwie. Zmień nazwę tego folderu lub go przenieś albo wybierz bazę danych w innym folderze.</translation>
    </message>
    <message>
        <source>The contacts file %1 cannot be written: the drive is read-only. Choose another folder or copy the database into a folder you may write to, choose it there and press Transform again.</source>
        <translation>Nie można zapisać pliku kontaktów %1: dysk jest tylko do odczytu. Wybierz inny folder lub skopiuj bazę danych do folderu, do którego możesz zapisywać, wybierz ją tam i ponownie kliknij „Konwertuj”.</translation>
    </message>
    <message>
        <source>The contacts file %1 cannot be written: its folder is read-only for you. Choose another folder or copy the database into a folder you may write to, choose it there and press Transform again.</source>
        <translation>Nie można zapisać pliku kontaktów %1: nie możesz zapisywać w jego folderze. Wybierz inny folder lub skopiuj bazę danych do folderu, do którego możesz zapisywać, wybierz ją tam i ponownie kliknij „Konwertuj”.</translation>
    </message>
    <message>
        <source>The contacts file %1 cannot be written (%2): choose another folder or copy the database into a folder you may write to, choose it there and press Transform again.</source>
        <translation>Nie można zapisać pliku kontaktów %1 (%2): wybierz inny folder lub skopiuj bazę danych do folderu, do którego możesz zapisywać, wybierz ją tam i ponownie kliknij „Konwertuj”.</translation>
    </message>
    <message>
        <source>The contacts file %1 could not be written (%2): choose another folder or copy the database into a folder you may write to, choose it there and press Transform again.</source>
        <translation>Nie udało się zapisać pliku kontaktów %1 (%2): wybierz inny folder lub skopiuj bazę danych do folderu, do którego możesz zapisywać, wybierz ją tam i ponownie kliknij „Konwertuj”.</translation>
    </message>
    <message>
        <source>%1 has its fields separated by &apos;;&apos;, as a spreadsheet program saves CSV in many languages, so no contacts file was written: save it with commas between the fields and press Transform again.</source>
        <translation>Pola w %1 są rozdzielone znakiem „;”, jak arkusz kalkulacyjny zachowuje CSV w wielu językach, więc nie zapisano pliku kontaktów: zachowaj go z przecinkami między polami i ponownie kliknij „Konwertuj”.</translation>
    </message>
    <message>
        <source>%1 is a PDF document, not a user database, so no contacts file was written. Choose the database itself (UserDb.bin, or user.csv of radioid.net).</source>
        <translation>%1 to dokument PDF, a nie baza użytkowników, więc nie zapisano pliku kontaktów. Wybierz samą bazę danych (UserDb.bin lub user.csv z radioid.net).</translation>
    </message>
    <message>
        <source>%1 is a spreadsheet or an archive, not a user database, so no contacts file was written: save the database as CSV with commas between the fields and choose that file.</source>
        <translation>%1 to arkusz kalkulacyjny lub archiwum, a nie baza użytkowników, więc nie zapisano pliku kontaktów: zachowaj bazę danych jako CSV z przecinkami między polami i wybierz ten plik.</translation>
    </message>
    <message>
        <source>%1 is a web page, not the database, so no contacts file was written: fetch the database itself with &quot;Fetch today&apos;s database&quot; or save the file that the page links to.</source>
        <translation>%1 to strona internetowa, a nie baza danych, więc nie zapisano pliku kontaktów: pobierz samą bazę danych przyciskiem „Pobierz dzisiejszą bazę danych” lub zachowaj plik, do którego prowadzi strona.</translation>
    </message>
    <message>
        <source>%1 holds no record of a user database, so no contacts file was written. Choose the database itself (UserDb.bin, or user.csv of radioid.net).</source>
        <translation>%1 nie zawiera żadnego rekordu bazy użytkowników, więc nie zapisano pliku kontaktów. Wybierz samą bazę danych (UserDb.bin lub user.csv z radioid.net).</translation>
    </message>
    <message>
        <source>%1 is UTF-16 text (&quot;Unicode&quot;): open it in an editor, save it as UTF-8 or ANSI, and press Transform again.</source>
        <translation>%1 to tekst UTF-16 („Unicode”): otwórz go w edytorze, zachowaj jako UTF-8 lub ANSI i ponownie kliknij „Konwertuj”.</translation>
    </message>
</context>
<context>
    <name>veltrano::OpenDialog</name>
    <message>
        <source>Laden der USERDB.BIN</source>
        <translation>Wczytaj USERDB.BIN</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Wszystkie pliki</translation>
    </message>
</context>
<context>
    <name>veltrano::ReportAssistant</name>
    <message>
        <source>&lt; &amp;Zurück</source>
        <translation>&lt; &amp;Wstecz</translation>
    </message>
    <message>
        <source>&amp;Weiter &gt;</source>
        <translation>&amp;Dalej &gt;</translation>
    </message>
    <message>
        <source>&amp;Fertig stellen</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>veltrano::ReporterSettings</name>
    <message>
        <source>In der Anwendung trat ein Fehler auf</source>
        <translation>W aplikacji wystąpił błąd</translation>
    </message>
    <message>
        <source>Die Datei &quot;%modname%&quot; scheint defekt zu sein!</source>
        <translation>Plik „%modname%” wydaje się uszkodzony!</translation>
    </message>
    <message>
        <source>Sende einen Fehlerbericht</source>
        <translation>Wyślij raport o błędzie</translation>
    </message>
    <message>
        <source>Fehlerbericht speichern</source>
        <translation>Zachowaj raport o błędzie</translation>
    </message>
    <message>
        <source>Fehlerbericht anzeigen</source>
        <translation>Pokaż raport o błędzie</translation>
    </message>
    <message>
        <source>Anwendung fortsetzen</source>
        <translation>Kontynuuj działanie aplikacji</translation>
    </message>
    <message>
        <source>Anwendung neu starten</source>
        <translation>Uruchom ponownie aplikację</translation>
    </message>
    <message>
        <source>Anwendung schließen</source>
        <translation>Zamknij aplikację</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Einen Moment bitte...</source>
        <translation>Chwileczkę...</translation>
    </message>
    <message>
        <source>Fehlerbericht der Anwendung %appname%</source>
        <translation>Raport o błędzie aplikacji %appname%</translation>
    </message>
    <message>
        <source>Fehlerbericht wurde als Anlage beigefügt.</source>
        <translation>Raport o błędzie jest w załączniku.</translation>
    </message>
    <message>
        <source>Sende Fehlerbericht per E-Mail</source>
        <translation>Wysyłanie raportu o błędzie e-mailem</translation>
    </message>
    <message>
        <source>Sorry, das Senden des Fehlerberichts per E-Mail hat nicht funktioniert!</source>
        <translation>Niestety, wysłanie raportu o błędzie e-mailem nie powiodło się!</translation>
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
        <translation>Konwersja UserDb.bin dla MD9600/MD2017</translation>
    </message>
    <message>
        <source>Select UserDb.bin first</source>
        <translation>Najpierw wybierz UserDb.bin</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Konwertuj</translation>
    </message>
    <message>
        <source>Process action</source>
        <translation>Przebieg</translation>
    </message>
    <message>
        <source>File not exists or blocked</source>
        <translation>Plik nie istnieje lub jest zablokowany</translation>
    </message>
    <message>
        <source>Choose the database file (F4)</source>
        <translation>Wybierz plik bazy danych (F4)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Scroll the log up and down</source>
        <translation>Przewiń dziennik w górę i w dół</translation>
    </message>
    <message>
        <source>Scroll the log sideways</source>
        <translation>Przewiń dziennik w bok</translation>
    </message>
    <message>
        <source>&amp;Fetch today&apos;s database</source>
        <translation>&amp;Pobierz dzisiejszą bazę</translation>
    </message>
    <message>
        <source>Open f&amp;older</source>
        <translation>Otwórz &amp;folder</translation>
    </message>
    <message>
        <source>O&amp;wn contacts...</source>
        <translation>&amp;Własne kontakty...</translation>
    </message>
    <message>
        <source>Choose your own contacts</source>
        <translation>Wybierz własne kontakty</translation>
    </message>
    <message>
        <source>Fetch today&apos;s database</source>
        <translation>Pobierz dzisiejszą bazę danych</translation>
    </message>
    <message>
        <source>Open the folder of the contacts file</source>
        <translation>Otwórz folder pliku kontaktów</translation>
    </message>
    <message>
        <source>Choose the file of your own contacts</source>
        <translation>Wybierz plik własnych kontaktów</translation>
    </message>
    <message>
        <source>The file of your own contacts %1 does not exist or is blocked. Choose it again with &quot;Own contacts&quot;.</source>
        <translation>Plik własnych kontaktów %1 nie istnieje lub jest zablokowany. Wybierz go ponownie przyciskiem „Własne kontakty”.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made (%2). Check that it is no file and that its parent folder can be written.</source>
        <translation>Nie można utworzyć folderu %1 (%2). Sprawdź, czy nie jest to plik i czy w folderze nadrzędnym można zapisywać.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Cancel the fetch</source>
        <translation>Anuluj pobieranie</translation>
    </message>
    <message>
        <source>Go on adding your own contacts of %1 to every contacts file?</source>
        <translation>Nadal dodawać własne kontakty z %1 do każdego pliku kontaktów?</translation>
    </message>
    <message>
        <source>No file of your own contacts</source>
        <translation>Brak pliku własnych kontaktów</translation>
    </message>
</context>
</TS>
