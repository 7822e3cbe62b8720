<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AddSingerDialog</name>
    <message numerus="yes">
        <source>You already have %n songs waiting. Please wait until one has been sung.</source>
        <translation>
            <numerusform>You already have %n song waiting. Please wait until it has been sung.</numerusform>
            <numerusform>You already have %n songs waiting. Please wait until one has been sung.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FoldersPanel</name>
    <message numerus="yes">
        <source>Scanned %n tracks.</source>
        <translation>
            <numerusform>Scanned %n track.</numerusform>
            <numerusform>Scanned %n tracks.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n files or folders that could not be read; see the list below.</source>
        <extracomment>the list of paths follows, one per line</extracomment>
        <translation>
            <numerusform>Skipped %n file or folder that could not be read; see the list below.</numerusform>
            <numerusform>Skipped %n files or folders that could not be read; see the list below.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayerWindow</name>
    <message numerus="yes">
        <source>Starts in %n s</source>
        <extracomment>on the card between songs, counting down: %n whole seconds until the next song starts by itself (&quot;s&quot;: seconds)</extracomment>
        <translation>
            <numerusform>Starts in %n s</numerusform>
            <numerusform>Starts in %n s</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SessionKeeper</name>
    <message numerus="yes">
        <source>Lyrentis did not close properly. Restore the queue of %n songs saved at %1?</source>
        <extracomment>%n: the songs saved; %1: the time they were saved at (HH:mm)</extracomment>
        <translation>
            <numerusform>Lyrentis did not close properly. Restore the queue of %n song saved at %1?</numerusform>
            <numerusform>Lyrentis did not close properly. Restore the queue of %n songs saved at %1?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n songs of the saved queue are no longer in the library and were left out.</source>
        <extracomment>%n: the songs left out</extracomment>
        <translation>
            <numerusform>%n song of the saved queue is no longer in the library and was left out.</numerusform>
            <numerusform>%n songs of the saved queue are no longer in the library and were left out.</numerusform>
        </translation>
    </message>
</context>
</TS>
