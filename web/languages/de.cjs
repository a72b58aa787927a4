// Die Texte der Seite auf Deutsch. Aufbau und Regeln: siehe en.cjs.
//
// Glossar:
// - Dump: die Datei, die das Programmiergerät aus dem alten 4-MiB-Chip gelesen hat
// - Image: die 16-MiB-Datei, die die Seite aus dem Dump macht
// - Chip: der Flash-Chip, alt (4 MiB) oder neu (16 MiB)
// - Programmiergerät: das Gerät, das einen Chip liest und beschreibt
// - Kontrollauslesung: die Datei, die nach dem Programmieren aus dem neuen Chip gelesen wird
// - Kalibrierdaten: die Daten des Funkteils in den letzten 64 KiB des Dumps
'use strict';
module.exports = {
  code: 'de',
  name: 'Deutsch',
  quotes: ['\u201e', '\u201c'],
  sameAsEnglish: ['imageEnd'],
  apostrophe: '\u2019',
  address: 'Sie',
  glossary: {
    chip: 'Chip',
    clip: 'Klemme',
    programmer: 'Programmiergerät',
    read: 'auslesen, die Auslesung',
    write: 'programmieren',
    save: 'speichern',
    verify: 'zurücklesen, die Kontrollauslesung',
    powerOff: 'den Strom abschalten',
    plugIn: 'einstecken',
    board: 'Platine',
    pin: 'Pin',
    layout: 'Aufteilung',
  },
  ruledOut: {
    'Lesung': 'eine Lesung ist ein Vortrag: ein Chip wird ausgelesen, das Ergebnis ist eine Auslesung',
    '[Ss]chreib(?:en|t|e)?(?!\\p{L})|geschrieben': 'ein Chip wird programmiert, nicht geschrieben',
    'Board': 'die Platine',
    'auf low': 'auf Low, wie überall',
    'Aufschrift|Beschriftung': 'der Aufdruck des Chips',
  },
  texts: {
    sentenceGap: ' ',
    language: 'Sprache',
    intro: 'Macht aus dem Dump eines 4\u2011MiB\u2011Flash-Chips das 16\u2011MiB\u2011Image für einen größeren Chip: Die ersten ' +
      '4\u00a0MiB weniger 64\u00a0KiB des Dumps bleiben am Anfang, seine letzten 64\u00a0KiB wandern ganz ans Ende, und ' +
      'die 12\u00a0MiB dazwischen sind Nullbytes. Alles geschieht auf dieser Seite, die auch offline ' +
      'funktioniert: Der Dump wird nirgendwohin hochgeladen.',
    dumpLabel: 'Dump des 4\u2011MiB\u2011Chips',
    noDumpYet: 'Noch kein Dump gewählt.',
    chooseFile: 'Datei auswählen',
    dropHint: 'oder den Dump hierher ziehen, oder hier tippen, um ihn zu wählen',
    outputLabel: 'Name des 16\u2011MiB\u2011Images (optional)',
    outputHelp: 'Leer gelassen, ist es der Name des Dumps mit _128 vor seinen letzten vier Bytes: ' +
      'aus board.bin wird board_128.bin.',
    widen: 'Erweitern',
    pickAnother: 'Andere Datei wählen',
    widenFirstPart: 'Die ersten 4\u00a0MiB erweitern',
    widenAnyway: 'Trotzdem erweitern',
    resultHeading: 'Das 16\u2011MiB\u2011Image',
    save: '{name} speichern',
    imageEnd: '0x1000000 (16\u00a0MiB)',
    legendHead: '`0x000000`\u2013`0x3EFFFF`: die ersten 4032\u00a0KiB von {dump}, unverändert',
    legendGap: '`0x3F0000`\u2013`0xFEFFFF`: 12\u00a0MiB Nullbytes',
    legendTail: '`0xFF0000`\u2013`0xFFFFFF`: die letzten 64\u00a0KiB von {dump} (dort `0x3F0000`\u2013`0x3FFFFF`)',
    legendTailOfLonger: '`0xFF0000`\u2013`0xFFFFFF`: die letzten 64\u00a0KiB der ersten 4\u00a0MiB von {dump} ' +
      '(dort `0x3F0000`\u2013`0x3FFFFF`)',
    checksumOf: 'SHA-256 von {name}',
    computing: 'wird berechnet\u2026',
    notComputed: '(für eine Datei von {size} nicht berechnet)',
    notReadAgain: '(die Datei ließ sich nicht erneut lesen)',
    readBackHelp: 'Lesen Sie den neuen Chip nach dem Programmieren wieder aus (zum Beispiel mit ' +
      '`flashrom -p <Programmiergerät> -r readback.bin`) und wählen Sie die Kontrollauslesung unten unter ' +
      '\u201eKontrollauslesung des neuen Chips\u201c: Die Seite vergleicht sie mit dem Image. Anderswo muss ' +
      '`sha256sum readback.bin` unter Linux (`shasum -a 256 readback.bin` unter macOS) oder ' +
      '`Get-FileHash readback.bin` in PowerShell die SHA-256-Summe des Images von oben ausgeben.',
    compareHeading: 'Auslesungen vergleichen',
    compareIntro: 'Lesen Sie den alten Chip zweimal aus und vergleichen Sie beide Auslesungen, bevor ' +
      'Sie eine davon erweitern: Eine lockere Klemme liefert Auslesungen, die sich unterscheiden. Nach ' +
      'dem Programmieren des neuen Chips vergleichen Sie seine Kontrollauslesung mit dem Image. Nichts ' +
      'wird hochgeladen.',
    secondReadLabel: 'Weitere Auslesung des alten Chips',
    secondReadWaiting: 'Wird mit dem Dump verglichen, sobald beide gewählt sind.',
    readBackLabel: 'Kontrollauslesung des neuen Chips',
    readBackWaiting: 'Wird mit dem Image verglichen, sobald beide vorliegen.',
    footer: 'romstretcher {version}, MIT-Lizenz.',

    picked: 'Gewählt: {name}, {size}.',
    othersIgnored: {
      one: 'Die andere mit ihr abgelegte Datei wurde übergangen: Legen Sie jeweils einen Dump ab.',
      other: 'Die {count} anderen mit ihr abgelegten Dateien wurden übergangen: Legen Sie jeweils einen ' +
        'Dump ab.',
    },
    droppedFolder: 'Abgelegt: der Ordner {name}.',
    folderRefused: '{name} ist ein Ordner, und ein Ordner ist kein Dump.',
    folderAdvice: 'Legen Sie die Dump-Datei selbst ab, oder wählen Sie sie.',
    noDump: 'Wählen Sie zuerst einen Dump, oder ziehen Sie einen auf die Seite.',
    widening: '{name} wird erweitert\u2026',
    ready: '{image} ist fertig: das 16\u2011MiB\u2011Image ({size}) von {dump}.',
    toolEnded: 'romstretcher endete mit Status {status}.',

    cutSplitsALetter: {
      one: 'Vom Namen {name} lässt sich nicht {count}\u00a0Byte am Ende abschneiden, ohne ein Zeichen zu zerteilen. ' +
        'Geben Sie oben den Namen des Images an und erweitern Sie erneut.',
      other: 'Vom Namen {name} lassen sich nicht {count}\u00a0Bytes am Ende abschneiden, ohne ein Zeichen zu ' +
        'zerteilen. Geben Sie oben den Namen des Images an und erweitern Sie erneut.',
    },
    nameIsTheDumps: 'Der Image-Name {name} ist der Name des Dumps selbst: Das Image braucht einen eigenen.',
    nameTooLong: 'Der Image-Name {name} ist {size} lang, und Browser speichern eine Datei unter einem Namen von ' +
      'höchstens {most}\u00a0Bytes.',
    nameHoldsSlash: 'Der Image-Name {name} enthält ein \u201e/\u201c, und ein Download landet in keinem Ordner.',
    nameHasEdgeSpaces: 'Der Image-Name {name} beginnt oder endet mit einem Leerzeichen, das Browser entfernen.',
    nameBeginsWithDot: 'Der Image-Name {name} beginnt mit einem Punkt, den Browser entfernen.',
    nameEndsWithDot: 'Der Image-Name {name} endet mit einem Punkt, den Browser entfernen.',
    nameHoldsControl: 'Der Image-Name {name} enthält das Steuerzeichen {code}, das Browser ersetzen.',
    nameHoldsLetter: 'Der Image-Name {name} enthält {letter}, das Browser ersetzen.',
    giveAnotherName: 'Geben Sie oben einen anderen Namen an.',
    derivedNameAdvice: 'Er ist aus dem Namen des Dumps gebildet: Geben Sie oben einen anderen Namen an ' +
      'und erweitern Sie erneut.',
    shortDump: '{name} ist {size} lang; der Dump eines 4\u2011MiB\u2011Chips hat {dumpSize}. Lesen Sie den Chip erneut aus, ' +
      'mit dem Programmiergerät auf den richtigen Chip eingestellt, und erweitern Sie diesen Dump.',
    nameTooShort: {
      one: 'Ein Name mit weniger als {count}\u00a0Byte ergibt keinen Image-Namen: Tragen Sie den Namen des Images im ' +
        'Feld „Name des 16\u2011MiB\u2011Images“ ein und erweitern Sie erneut.',
      other: 'Ein Name mit weniger als {count}\u00a0Bytes ergibt keinen Image-Namen: Tragen Sie den Namen des Images ' +
        'im Feld „Name des 16\u2011MiB\u2011Images“ ein und erweitern Sie erneut.',
    },

    notADump: '{name} ist nicht der Dump eines 4\u2011MiB\u2011Chips.',
    sixteenMiB: '{name} ist {size} lang, also 16\u00a0MiB: höchstwahrscheinlich ein bereits erweitertes Image. Erneut ' +
      'erweitert, blieben nur seine ersten 4\u00a0MiB erhalten, und seine letzten 64\u00a0KiB, in denen ein Gerät ' +
      'seine eigenen Daten ablegt, gingen verloren. Wählen Sie stattdessen den Dump des 4\u2011MiB\u2011Chips.',
    longer: '{name} ist {size} lang; der Dump eines 4\u2011MiB\u2011Chips hat {dumpSize}. Nur seine ersten 4\u00a0MiB würden ' +
      'erweitert, wie auf der Kommandozeile, und am Ende des Images stünden seine Bytes 0x3F0000\u20130x3FFFFF, ' +
      'nicht sein eigenes Ende. Erweitern Sie die Datei nur, wenn ihre ersten 4\u00a0MiB der Dump des Chips ' +
      'sind.',
    unreadable: '{name} ließ sich nicht lesen.',
    unreadableAdvice: 'Dem Browser wurde die Datei verweigert: Vielleicht ist sie in der Software des ' +
      'Programmiergeräts geöffnet oder liegt auf einem Datenträger, der nicht mehr da ist. Schließen ' +
      'Sie, was sie festhält, oder kopieren Sie sie woandershin, und wählen Sie sie erneut.',

    failedRead: '{name} sieht nach einer fehlgeschlagenen Auslesung aus.',
    allBytesFF: 'Jedes Byte von {name} ist {value}: Der Chip hat gar nicht geantwortet, höchstwahrscheinlich ' +
      'weil die Klemme nicht jeden Pin berührt oder der Chip keinen Strom hatte. Prüfen Sie die Klemme ' +
      'und ihre Kontakte, lesen Sie den Chip dann erneut aus und vergleichen Sie die beiden Auslesungen unten.',
    allBytes00: 'Jedes Byte von {name} ist {value}: Eine Datenleitung des Chips wurde auf Low gehalten, ' +
      'höchstwahrscheinlich von der Klemme oder von der Schaltung um den Chip. Prüfen Sie die Klemme ' +
      'und ihre Kontakte, lesen Sie den Chip dann erneut aus und vergleichen Sie die beiden Auslesungen unten.',
    allBytesSame: 'Jedes Byte von {name} ist {value}: So etwas enthält kein Chip, die Auslesung ist ' +
      'fehlgeschlagen. Prüfen Sie die Klemme und ihre Kontakte, lesen Sie den Chip dann erneut aus und ' +
      'vergleichen Sie die beiden Auslesungen unten.',
    repeats: '{name} wiederholt sich alle {mebibytes}\u00a0MiB: Ein {mebibytes}\u2011MiB\u2011Chip, der als 4\u2011MiB\u2011Chip ' +
      'ausgelesen wird, antwortet wieder von seinem Anfang an. Prüfen Sie Aufdruck und Größe des Chips: ' +
      'Diese Aufteilung ist für einen 4\u2011MiB\u2011Chip. Ist der Chip 4\u00a0MiB groß, stellen Sie das ' +
      'Programmiergerät darauf ein und lesen Sie ihn erneut aus.',
    emptyTail: 'Die letzten 64\u00a0KiB von {name} (0x3F0000\u20130x3FFFFF) sind alle {value}. Genau dieser ' +
      'Block wandert ans Ende des neuen Chips, und auf den Routern, für die diese Aufteilung gedacht ' +
      'ist, enthält er die Kalibrierdaten des Funkteils: Ohne sie startet der neue Chip ohne ' +
      'funktionierendes WLAN. Lesen Sie den Chip erneut aus und vergleichen Sie die beiden ' +
      'Auslesungen unten; stimmen sie überein, behalten Sie den alten Chip, dessen Daten nicht in ' +
      'diesem Dump sind.',

    awaitingDump: '{name} ist gewählt; die Datei wird mit dem Dump verglichen, sobald es einen gibt.',
    awaitingImage: '{name} ist gewählt; die Datei wird mit dem Image verglichen, sobald es eines gibt.',
    otherSize: '{name} ist {size} lang und {reference} {referenceSize}: eine Auslesung anderer Größe, ' +
      'nicht verglichen.',
    secondReadOtherSize: 'Stellen Sie das Programmiergerät für beide Auslesungen auf denselben Chip ein.',
    readBackOtherSize: 'Eine Kontrollauslesung anderer Größe bedeutet, dass das Programmiergerät nicht den ganzen neuen ' +
      'Chip ausgelesen hat: Stellen Sie es auf den 16\u2011MiB\u2011Chip ein und lesen Sie ihn erneut aus.',
    comparing: '{name} wird mit {reference} verglichen\u2026',
    compareUnreadable: '{name} ließ sich nicht lesen: Wählen Sie die Datei erneut.',
    identical: '{name} und {reference} sind identisch: Alle {size} stimmen überein.',
    readBackIdentical: 'Der neue Chip enthält das Image.',
    pageFailed: 'In der Seite selbst ist ein Fehler aufgetreten, nicht im Dump. Laden Sie die Seite neu und ' +
      'erweitern Sie den Dump noch einmal; tritt der Fehler wieder auf, melden Sie bitte die Zeile ' +
      'unten.',
    changed: '{name} wurde nach der Auswahl auf dem Datenträger geändert, verschoben, umbenannt oder ' +
      'gelöscht.',
    changedAdvice: 'Wählen Sie die Datei dort, wo sie jetzt liegt, erneut aus, damit die Seite liest, was ' +
      'jetzt darin steht.',
    tooLongToCompare: '{name} wird nicht verglichen: Der Dump {reference} ist {size} lang, zu lang, um in ' +
      'der Seite ganz gelesen zu werden. Vergleichen Sie die beiden Dateien mit `cmp` unter Linux ' +
      'und macOS oder mit `fc /b` unter Windows.',
    readBackIsFourMiB: 'Eine Kontrollauslesung von 4\u00a0MiB ist höchstwahrscheinlich der Dump des alten Chips oder eine ' +
      'Auslesung, bei der das Programmiergerät noch auf den alten Chip eingestellt war: Stellen Sie es auf ' +
      'den 16\u2011MiB\u2011Chip ein und lesen Sie den neuen Chip aus.',
    secondReadIsTheDump: '{name} ist der Dump selbst, ein zweites Mal gewählt, und damit keine zweite Auslesung des Chips. Lesen Sie den alten Chip erneut in eine neue Datei aus und wählen Sie diese hier.',
    secondReadIdentical: 'Beide Auslesungen des alten Chips stimmen überein: Erweitern Sie den Dump.',
    secondReadNotFourMiB: 'Sie stimmen überein, sind aber {size} lang, und der Dump eines 4\u2011MiB\u2011Chips hat {dumpSize}: Keine ' +
      'der beiden ist eine vollständige Auslesung des alten Chips. Stellen Sie das Programmiergerät auf ' +
      'den alten Chip ein und lesen Sie ihn erneut aus.',
    secondReadStillNoAnswer: 'Beide Auslesungen sind auf dieselbe Weise fehlgeschlagen: Jedes Byte ist ' +
      '{value}, der Chip antwortet also weiterhin nicht. Prüfen Sie die Klemme und ihre Kontakte, ' +
      'die Stromversorgung des Chips und seine Größe, und lesen Sie ihn dann erneut aus; erweitern ' +
      'Sie keine der beiden Auslesungen.',
    secondReadStillHeldLow: 'Beide Auslesungen sind auf dieselbe Weise fehlgeschlagen: Jedes Byte ist ' +
      '{value}, eine Datenleitung des Chips wird also weiterhin auf Low gehalten. Prüfen Sie die ' +
      'Klemme und ihre Kontakte und lesen Sie den Chip dann erneut aus; erweitern Sie keine der ' +
      'beiden Auslesungen.',
    secondReadBothRepeat: 'Beide Auslesungen wiederholen sich alle {mebibytes}\u00a0MiB: Höchstwahrscheinlich ist es ein ' +
      '{mebibytes}\u2011MiB\u2011Chip, oder das Programmiergerät ist auf einen anderen Chip eingestellt. Prüfen Sie ' +
      'den Aufdruck des Chips, stellen Sie das Programmiergerät darauf ein und lesen Sie ihn erneut aus: ' +
      'Diese Aufteilung ist für einen 4\u2011MiB\u2011Chip.',
    secondReadBothEmptyTail: 'In beiden Auslesungen ist jedes Byte der letzten 64\u00a0KiB {value}, genau ' +
      'dort, wo die Kalibrierdaten des Funkteils hingehören: Die Daten des alten Chips sind nicht ' +
      'in diesem Dump. Behalten Sie den alten Chip; ein neuer Chip aus diesem Dump würde ohne ' +
      'funktionierendes WLAN starten.',
    differs: {
      one: '{name} weicht in {count}\u00a0Byte von {reference} ab.',
      other: '{name} weicht in {count}\u00a0Bytes von {reference} ab.',
    },
    firstInHead: 'Die erste Abweichung liegt bei {offset}, im erhaltenen Anfang (0x000000–0x3EFFFF).',
    firstInDumpTail: 'Die erste Abweichung liegt bei {offset}, in den letzten 64\u00a0KiB, die ans Ende ' +
      'wandern (0x3F0000–0x3FFFFF).',
    firstPastDump: 'Die erste Abweichung liegt bei {offset}, hinter den ersten 4\u00a0MiB, in einem Teil, der nicht erweitert wird.',
    firstInGap: 'Die erste Abweichung liegt bei {offset}, in der Nulllücke (0x3F0000–0xFEFFFF).',
    firstInImageTail: 'Die erste Abweichung liegt bei {offset}, in den verschobenen letzten 64\u00a0KiB ' +
      '(0xFF0000–0xFFFFFF).',
    firstPastImage: 'Die erste Abweichung liegt bei {offset}, hinter den ersten 16\u00a0MiB.',
    secondReadDiffers: 'Die Auslesungen des alten Chips weichen voneinander ab: Prüfen Sie die Klemme und ' +
      'ihre Kontakte, lesen Sie den Chip erneut aus und erweitern Sie nur einen Dump, den zwei ' +
      'übereinstimmende Auslesungen bestätigen.',
    readBackDiffers: 'Programmieren Sie das Image noch einmal auf den neuen Chip und lesen Sie ihn erneut ' +
      'aus.',
    programmerHeading: 'Die Chips von dieser Seite aus auslesen und programmieren',
    programmerIntro: 'Mit einem angeschlossenen CH341A oder serprog-Programmiergerät liest die Seite den alten Chip ' +
      'zweimal aus, erweitert die Auslesung, programmiert dann den neuen Chip und liest ihn zur Kontrolle ' +
      'zurück, ohne dass etwas installiert werden muss.',
    fileRouteHeading: 'Oder einen anderswo ausgelesenen Dump erweitern',
    connectCh341a: 'CH341A verbinden',
    connectSerprog: 'serprog-Programmiergerät verbinden',
    readOld: 'Den alten Chip zweimal auslesen',
    writeNew: 'Den neuen Chip programmieren',
    writeAnyway: 'Dieses Image trotzdem programmieren',
    cancelWrite: 'Abbrechen',
    programmerNeedsChromium: 'Dieser Browser erreicht kein Flash-Programmiergerät: Öffnen Sie diese Seite in Chrome oder Edge, ' +
      'als Datei, über localhost oder über https, oder lesen Sie die Chips anderswo aus und erweitern Sie ' +
      'den Dump unten.',
    programmerLacksWebUsb: 'Dieser Browser erreicht ein serprog-Programmiergerät, aber keinen CH341A: Für einen CH341A öffnen Sie diese Seite in Chrome oder Edge.',
    programmerLacksWebSerial: 'Dieser Browser erreicht einen CH341A, aber kein serprog-Programmiergerät: Für eine serprog-Platine ' +
      'öffnen Sie diese Seite in Chrome oder Edge.',
    programmerNeedsSecureContext: 'Über einfaches http von einem anderen Rechner hält der Browser das Programmiergerät von dieser ' +
      'Seite fern: Öffnen Sie sie als Datei, über localhost oder über https, in Chrome oder Edge, oder ' +
      'lesen Sie die Chips anderswo aus und erweitern Sie den Dump unten.',
    noProgrammerChosen: 'Es wurde kein Programmiergerät gewählt.',
    connected: 'Das Programmiergerät ist verbunden.',
    connectAgain: 'Das Programmiergerät ist nicht verbunden: Stecken Sie es ein, drücken Sie oben „CH341A verbinden“ ' +
      'oder „serprog-Programmiergerät verbinden“ und dann erneut die Schaltfläche dieses Schritts.',
    noChipAnswers: 'Der Chip antwortet mit der ID {id}, die kein Chip hat: Die Klemme sitzt auf keinem Chip, sie ' +
      'berührt nicht jeden Pin, oder der Chip hat keinen Strom. Prüfen Sie die Klemme (ihr roter Draht an ' +
      'Pin 1) und verbinden Sie erneut.',
    chipDataLow: 'Der Chip antwortet mit der ID {id}: Seine Datenleitung wird auf Low gehalten, meist von einer ' +
      'Klemme ohne Kontakt oder von der Platine um den Chip. Prüfen Sie die Klemme und verbinden Sie ' +
      'erneut.',
    chipFound: 'Der Chip antwortet mit der ID {id}: {chip}, {size}.',
    chipUnknown: 'Der Chip antwortet mit der ID {id}, die die Seite nicht kennt; er fasst {size}.',
    chipUnknownSize: 'Der Chip antwortet mit der ID {id}, die die Seite nicht kennt, und nennt seine Größe nicht.',
    chipShared: 'Mehrere Bausteine antworten mit dieser ID, und die Seite kann nicht sagen, welcher es ist; das muss ' +
      'sie auch nicht, denn sie behandelt alle gleich. Der Aufdruck auf dem Chip nennt den genauen ' +
      'Baustein, den ein Datenblatt oder ein anderes Werkzeug verlangt.',
    lowVoltageOnCh341a: 'Es ist ein 1,8\u2011V\u2011Chip, und ein CH341A treibt seine Leitungen mit 3,3\u00a0V oder 5\u00a0V, was ihn ' +
      'beschädigen kann: Es wurde nichts ausgelesen. Setzen Sie einen 1,8\u2011V\u2011Adapter zwischen den CH341A ' +
      'und die Klemme und verbinden Sie dann erneut.',
    lowVoltage: 'Es ist ein 1,8\u2011V\u2011Chip: Fahren Sie nur fort, wenn das Programmiergerät ihn mit 1,8\u00a0V betreibt.',
    notTheOldSize: 'Dieser Chip fasst {size}, ein alter Chip aber {dumpSize}: Setzen Sie die Klemme auf den alten Chip.',
    readingOldFirst: 'Der alte Chip wird zum ersten Mal ausgelesen\u2026',
    readingOldSecond: 'Der alte Chip wird zum zweiten Mal ausgelesen\u2026',
    readingFirst: 'Erste Auslesung: {done} von {total}, {rate}, noch {left}.',
    readingFirstStarting: 'Erste Auslesung: {done} von {total}.',
    readingSecond: 'Zweite Auslesung: {done} von {total}, {rate}, noch {left}.',
    readingSecondStarting: 'Zweite Auslesung: {done} von {total}.',
    writing: 'Programmieren: {done} von {total}, {rate}, noch {left}.',
    writingStarting: 'Programmieren: {done} von {total}.',
    verifying: 'Zurücklesen: {done} von {total}, {rate}, noch {left}.',
    verifyingStarting: 'Zurücklesen: {done} von {total}.',
    readsDiffer: {
      one: 'Die beiden Auslesungen des alten Chips unterscheiden sich in {count}\u00a0Byte: Die Klemme sitzt locker. ' +
        'Beide Auslesungen lassen sich unten noch speichern; setzen Sie die Klemme neu auf und lesen Sie den ' +
        'alten Chip noch einmal aus.',
      other: 'Die beiden Auslesungen des alten Chips unterscheiden sich in {count}\u00a0Bytes: Die Klemme sitzt ' +
        'locker. Beide Auslesungen lassen sich unten noch speichern; setzen Sie die Klemme neu auf und lesen ' +
        'Sie den alten Chip noch einmal aus.',
    },
    readsAgree: 'Die beiden Auslesungen des alten Chips stimmen überein; die erste wird erweitert.',
    readsAgreeNoImage: 'Die beiden Auslesungen stimmen überein, aber es wurde kein Image daraus erstellt: Warum, steht ' +
      'unten.',
    swapNow: 'Schalten Sie den Strom ab und setzen Sie dann die Klemme auf den 16\u2011MiB\u2011Chip.',
    thenWrite: 'Drücken Sie dann „Den neuen Chip programmieren“; einen CH341A stecken Sie vorher wieder ein.',
    noImageToWrite: 'Es gibt noch kein Image zum Programmieren: Lesen Sie zuerst den alten Chip aus, oder erweitern Sie ' +
      'unten einen Dump.',
    notSwapped: 'Dieser Chip hat dieselbe ID und dieselben ersten Bytes wie der eben ausgelesene alte Chip: Er wurde ' +
      'wohl nicht getauscht, und ihn zu programmieren würde das einzige Original zerstören. Schalten Sie ' +
      'den Strom ab und setzen Sie die Klemme auf den neuen Chip.',
    newChipOtherSize: 'Dieser Chip fasst {size}, das Image aber {referenceSize}: Er wird nicht programmiert. Setzen Sie ' +
      'die Klemme auf den 16\u2011MiB\u2011Chip.',
    protectionLocked: 'Der Blockschutz des Chips ist an (Status {value}) und lässt sich nicht abschalten: Sein /WP-Pin ' +
      'wird wohl von der Platine auf Low gehalten. Es wurde nichts programmiert. Heben Sie diesen Pin von ' +
      'der Platine ab, legen Sie ihn an 3,3\u00a0V oder programmieren Sie den Chip ausgelötet, und ' +
      'programmieren Sie ihn dann erneut.',
    protectionCleared: 'Der Blockschutz des neuen Chips war an (Status {value}): Er wird zum Programmieren abgeschaltet und ' +
      'bleibt aus, denn dieselben Bits schützten auf einem Chip anderer Größe einen anderen Bereich.',
    writingNew: 'Der neue Chip wird programmiert\u2026',
    verifyingNew: 'Der neue Chip wird zurückgelesen, um ihn mit dem Image zu vergleichen\u2026',
    writtenAndVerified: 'Fertig: Der neue Chip enthält das Image, alle {size} wurden gleich zurückgelesen. Schalten Sie den ' +
      'Strom ab und nehmen Sie die Klemme ab: Das Gerät kann vom neuen Chip starten.',
    verifyDiffers: {
      one: 'Der neue Chip weicht in {count}\u00a0Byte vom Image ab, das erste bei {offset} (siehe unten): ' +
        'Programmieren Sie ihn erneut, und weicht er wieder ab, setzen Sie die Klemme neu auf.',
      other: 'Der neue Chip weicht in {count}\u00a0Bytes vom Image ab, das erste bei {offset} (siehe unten): ' +
        'Programmieren Sie ihn erneut, und weicht er wieder ab, setzen Sie die Klemme neu auf.',
    },
    writeCancelled: 'Abgebrochen: Der neue Chip ist nur zum Teil programmiert; programmieren Sie ihn erneut.',
    busyWhileWriting: 'Der Chip blieb beschäftigt und hat einen Löschvorgang oder eine Seite nie beendet: Der neue Chip ' +
      'ist nur zum Teil programmiert. Schalten Sie seinen Strom ab und wieder an, prüfen Sie die Klemme ' +
      'und programmieren Sie ihn erneut.',
    busyStatusWrite: 'Der Chip blieb beschäftigt, nachdem sein Schutz geändert wurde; sonst wurde nichts programmiert. ' +
      'Schalten Sie seinen Strom ab und wieder an, prüfen Sie die Klemme und programmieren Sie ihn erneut.',
    lostWhileIdentifying: 'Das Programmiergerät antwortete nicht mehr oder wurde abgezogen, während die Seite den Chip nach ' +
      'seiner ID fragte: Es wurde nichts ausgelesen oder programmiert. Stecken Sie es wieder ein und ' +
      'verbinden Sie erneut.',
    lostWhileReadingOld: 'Das Programmiergerät antwortete nicht mehr oder wurde abgezogen, während der alte Chip ausgelesen ' +
      'wurde: Der alte Chip ist unverändert, und jede beendete Auslesung lässt sich unten noch speichern. ' +
      'Stecken Sie es wieder ein, verbinden Sie erneut und lesen Sie den alten Chip noch einmal aus.',
    lostWhileWriting: 'Das Programmiergerät antwortete nicht mehr oder wurde abgezogen, während der neue Chip programmiert ' +
      'wurde: Der neue Chip ist nur zum Teil programmiert; programmieren Sie ihn erneut, sobald das ' +
      'Programmiergerät wieder verbunden ist. Das Image und die Auslesungen lassen sich unten noch ' +
      'speichern.',
    lostWhileVerifying: 'Das Programmiergerät antwortete nicht mehr oder wurde abgezogen, während der neue Chip ' +
      'zurückgelesen wurde: Der neue Chip ist programmiert, aber nicht geprüft. Verbinden Sie erneut und ' +
      'programmieren Sie ihn noch einmal: Jedes Programmieren endet mit einer Kontrollauslesung.',
    stepsLabel: 'Die Schritte des Tauschs',
    stepConnect: 'Verbinden',
    stepRead: 'Den alten Chip zweimal auslesen',
    stepSwap: 'Die Chips tauschen',
    stepWrite: 'Den neuen Chip programmieren und prüfen',
    stepDone: '(erledigt)',
    programmerGone: 'Das Programmiergerät wurde abgezogen.',
    programmerBack: 'Das Programmiergerät ist wieder eingesteckt: Der nächste Schritt verwendet es.',
    chipFoundNoSize: 'Der Chip antwortet mit der ID {id}: {chip}.',
    chipUnknownId: 'Der Chip antwortet mit der ID {id}, die die Seite nicht kennt.',
    sizesDisagree: 'Seine ID nennt als Größe {idSize}, seine SFDP-Tabelle {sfdpSize}: Die Seite kann nicht sagen, was ' +
      'stimmt, und liest und programmiert nichts davon. Prüfen Sie die Klemme und den Aufdruck des Chips.',
    sizeUnknown: 'Einen Chip, dessen Größe sie nicht kennt, liest und programmiert die Seite nicht.',
    deniedOnLinux: 'Das System verwehrt dem Browser den CH341A: Unter Linux braucht er eine udev-Regel. Führen Sie `echo \'SUBSYSTEM=="usb", ATTRS{idVendor}=="1a86", ATTRS{idProduct}=="5512", TAG+="uaccess"\' | sudo tee /etc/udev/rules.d/70-ch341a.rules` und dann `sudo udevadm control --reload-rules` in einem Terminal aus, stecken Sie den CH341A neu ein und verbinden Sie erneut.',
    deniedOnWindows: 'Windows verwehrt dem Browser den CH341A: Er braucht den WinUSB-Treiber. Installieren Sie ihn mit Zadig (Options, List All Devices, das Gerät `1A86 5512`, WinUSB, Replace Driver), stecken Sie den CH341A neu ein und verbinden Sie erneut.',
    denied: 'Das System verwehrt dem Browser den CH341A: Unter Linux braucht er eine udev-Regel, unter Windows den WinUSB-Treiber, wie die Anleitung zeigt. Stecken Sie ihn dann neu ein und verbinden Sie erneut.',
    interfaceClaimed: 'Ein anderes Programm oder ein Treiber belegt den CH341A (flashrom, die Software des Herstellers oder ein anderer Tab dieser Seite): Schließen Sie es, stecken Sie den CH341A neu ein und verbinden Sie erneut.',
    portUnavailableOnLinux: 'Die serielle Schnittstelle lässt sich nicht öffnen: Ein anderes Programm belegt sie (ein Terminal, flashrom oder ein anderer Tab), oder dieses Konto ist nicht in der Gruppe `dialout`. Schließen Sie das andere Programm, oder führen Sie `sudo usermod -aG dialout "$USER"` aus und melden Sie sich neu an; verbinden Sie dann erneut.',
    portUnavailable: 'Die serielle Schnittstelle lässt sich nicht öffnen: Ein anderes Programm belegt sie (ein Terminal, flashrom oder ein anderer Tab). Schließen Sie es und verbinden Sie erneut.',
    notSerprog: 'Die Schnittstelle antwortet nicht wie ein serprog-Programmiergerät: Auf der Platine läuft eine ' +
      'andere Firmware, oder sie läuft hinter einem UART-Wandler mit einer Baudrate, die die Seite nicht ' +
      'versucht. Spielen Sie serprog-Firmware auf die Platine und verbinden Sie erneut.',
    notSpi: 'Diese serprog-Platine kann keinen SPI-Chip ansteuern: Ihre Firmware hat keinen SPI-Bus. Spielen Sie eine serprog-Firmware mit SPI auf und verbinden Sie erneut.',
    boardRefused: 'Das Programmiergerät hat einen Befehl der Seite abgelehnt: Der Chip ist womöglich teilweise programmiert. Verbinden Sie erneut und wiederholen Sie den Schritt; lehnt es wieder ab, arbeitet seine Firmware nicht mit dieser Seite.',
    writeNotEnabled: 'Der neue Chip ignoriert die Schreibfreigabe und nimmt daher nichts an: Es wurde nichts programmiert. Prüfen Sie die Klemme; ein Chip, der sie weiter ignoriert, ist defekt oder gefälscht, und ein anderer wird gebraucht.',
    firstBlockDiffers: 'Der neue Chip hat den ersten programmierten Block nicht behalten: Er liest sich anders als das Image, daher wurde nichts weiter programmiert. Er ist auf eine Art geschützt, die die Seite nicht kennt, oder defekt: Versuchen Sie einen anderen Chip.',
    complementCleared: 'Im Statusregister 2 des neuen Chips war CMP gesetzt ({value}), was den ganzen Chip schützt: Es wird zum Programmieren gelöscht und bleibt gelöscht.',
    blockLocksCleared: 'Im Statusregister 3 des neuen Chips war WPS gesetzt ({value}), was jeden Block sperrt: Es wird zum Programmieren gelöscht und bleibt gelöscht.',
    complementLocked: 'Der Schutz des Chips im Statusregister 2 oder 3 lässt sich nicht abschalten: Sein /WP-Pin wird wohl von der Platine auf Low gehalten. Es wurde nichts programmiert. Heben Sie diesen Pin von der Platine ab, legen Sie ihn auf 3,3\u00a0V oder programmieren Sie den Chip außerhalb der Platine, dann programmieren Sie ihn erneut.',
    imageFromChip: 'Das zu programmierende Image ist {image}, erstellt aus dem alten Chip mit der ID {id}, ausgelesen um {time}.',
    imageFromFile: 'Das zu programmierende Image ist {image}, erstellt aus dem Dump {dump}.',
    imageOfAnotherChip: 'Das Image zum Programmieren, {image}, entstand, bevor die Seite einen anderen alten Chip ausgelesen ' +
      'oder verbunden hat: Es kann zu einem anderen Gerät gehören. Lesen Sie den alten Chip dieses Geräts ' +
      'aus, oder drücken Sie, wenn es sein eigenes ist, „Dieses Image trotzdem programmieren“.',
    slowLine: 'Bei {baud} Baud dauert jedes Auslesen des alten Chips etwa {left}.',
  },
};
