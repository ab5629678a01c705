<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>batch</name>
    <message numerus="yes">
        <source>%n page(s) written to %1</source>
        <translation>
            <numerusform>%n page written to %1</numerusform>
            <numerusform>%n pages written to %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: stopped after writing %n file(s); they were removed and %2 was not made</source>
        <translation>
            <numerusform>%1: stopped after writing %n file; it was removed and %2 was not made</numerusform>
            <numerusform>%1: stopped after writing %n files; they were removed and %2 was not made</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: stopped after writing %n file(s) into %2</source>
        <translation>
            <numerusform>%1: stopped after writing %n file into %2</numerusform>
            <numerusform>%1: stopped after writing %n files into %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %1 more in %n row(s)</source>
        <translation>
            <numerusform>… and %1 more in %n row</numerusform>
            <numerusform>… and %1 more in %n rows</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>batch::TableWindow</name>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n row</numerusform>
            <numerusform>%n rows</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fault(s)</source>
        <translation>
            <numerusform>%n fault</numerusform>
            <numerusform>%n faults</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s)</source>
        <translation>
            <numerusform>%n note</numerusform>
            <numerusform>%n notes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>. The check found %n note(s): see the list.</source>
        <translation>
            <numerusform>. The check found %n note: see the list.</numerusform>
            <numerusform>. The check found %n notes: see the list.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %1 of %2 %3, %n file(s) written to %4</source>
        <translation>
            <numerusform>Stopped: %1 of %2 %3, %n file written to %4</numerusform>
            <numerusform>Stopped: %1 of %2 %3, %n files written to %4</numerusform>
        </translation>
    </message>
</context>
</TS>
