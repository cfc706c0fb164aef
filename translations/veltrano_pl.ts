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
        <source>Filter the countries</source>
        <translation>Filtruj kraje</translation>
    </message>
    <message>
        <source>Names in ASCII (Müller → Muller)</source>
        <translation>Nazwy w ASCII (Wałęsa → Walesa)</translation>
    </message>
    <message>
        <source>One contact per ID</source>
        <translation>Jeden kontakt na ID</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Write the first 100,000</source>
        <translation>Zapisz pierwsze 100&#xa0;000</translation>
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
        <source>%1 of %2 chosen</source>
        <translation>Wybrano %1 z %2</translation>
    </message>
    <message>
        <source> — more than the radio takes: it keeps the first %1</source>
        <translation> — więcej, niż przyjmuje radio: zachowa pierwsze %1</translation>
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
</context>
</TS>
