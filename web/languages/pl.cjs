// Teksty strony po polsku. Budowa i zasady: zob. en.cjs.
//
// Słowniczek:
// - zrzut: plik, który programator odczytał ze starego układu 4 MiB
// - obraz: plik 16 MiB, który strona tworzy ze zrzutu
// - układ: układ pamięci flash, stary (4 MiB) lub nowy (16 MiB)
// - programator: urządzenie, które odczytuje i zapisuje układ
// - odczyt kontrolny: plik odczytany z nowego układu po jego zaprogramowaniu
// - rozkład danych: podział obrazu na zachowany początek, lukę zer i przeniesione 64 KiB
//   (nie „układ”, które znaczy tu zawsze układ pamięci)
// - dane kalibracyjne: własne dane radia, w ostatnich 64 KiB zrzutu
'use strict';
module.exports = {
  code: 'pl',
  name: 'Polski',
  quotes: ['\u201e', '\u201d'],
  sameAsEnglish: ['imageEnd'],
  apostrophe: '\u2019',
  address: 'ty',
  glossary: {
    chip: 'układ',
    clip: 'klips',
    programmer: 'programator',
    read: 'odczytać, odczyt',
    write: 'zaprogramować, programowanie',
    save: 'zapisać (plik)',
    verify: 'odczyt kontrolny',
    powerOff: 'wyłączyć zasilanie',
    plugIn: 'podłączyć do USB',
    board: 'płytka',
    pin: 'nóżka',
    layout: 'rozkład danych',
  },
  ruledOut: {
    '[Zz]apisz(?! \\{name\\})': '„Zapisz” zapisuje plik: układ się programuje („Zaprogramuj”)',
    '[Zz]apis(?:u|ie|em)?(?!\\p{L})|[Zz]apisan\\p{L}*|[Zz]apisano': 'zapis to zapis pliku: układ jest programowany',
    '[Pp]łyt(?:a|y|ą|ę)(?!\\p{L})|[Pp]łycie': 'płytka',
    '[Dd]osięg': 'dosięgać znaczy sięgać fizycznie: przeglądarka ma dostęp do programatora',
    '[Pp]in(?!\\p{L})': 'nóżka',
    '[Nn]apis': 'oznaczenie na układzie',
  },
  texts: {
    sentenceGap: ' ',
    language: 'Język',
    intro: 'Poszerza zrzut układu flash 4\u00a0MiB do obrazu 16\u00a0MiB dla większego układu: pierwsze ' +
      '4\u00a0MiB bez 64\u00a0KiB zrzutu zostają na początku, jego ostatnie 64\u00a0KiB przechodzą na sam ' +
      'koniec, a 12\u00a0MiB pomiędzy to bajty zerowe. Wszystko dzieje się na tej stronie, która działa ' +
      'też bez sieci: zrzut nie jest nigdzie wysyłany.',
    dumpLabel: 'Zrzut układu 4\u00a0MiB',
    noDumpYet: 'Nie wybrano jeszcze zrzutu.',
    chooseFile: 'Wybierz plik',
    dropHint: 'albo upuść zrzut tutaj, albo dotknij tutaj, aby go wybrać',
    outputLabel: 'Nazwa obrazu 16\u00a0MiB (opcjonalnie)',
    outputHelp: 'Pozostawiona pusta to nazwa zrzutu z _128 przed jej ostatnimi czterema bajtami: z ' +
      'board.bin powstaje board_128.bin.',
    widen: 'Poszerz',
    pickAnother: 'Wybierz inny plik',
    widenFirstPart: 'Poszerz pierwsze 4\u00a0MiB',
    widenAnyway: 'Poszerz mimo to',
    resultHeading: 'Obraz 16\u00a0MiB',
    save: 'Zapisz {name}',
    imageEnd: '0x1000000 (16\u00a0MiB)',
    legendHead: '`0x000000`\u2013`0x3EFFFF`: pierwsze 4032\u00a0KiB pliku {dump}, bez zmian',
    legendGap: '`0x3F0000`\u2013`0xFEFFFF`: 12\u00a0MiB bajtów zerowych',
    legendTail: '`0xFF0000`\u2013`0xFFFFFF`: ostatnie 64\u00a0KiB pliku {dump} (w nim `0x3F0000`\u2013`0x3FFFFF`)',
    legendTailOfLonger: '`0xFF0000`\u2013`0xFFFFFF`: ostatnie 64\u00a0KiB pierwszych 4\u00a0MiB pliku {dump} ' +
      '(w nim `0x3F0000`\u2013`0x3FFFFF`)',
    checksumOf: 'SHA-256 pliku {name}',
    computing: 'obliczanie\u2026',
    notComputed: '(nie obliczono dla pliku o rozmiarze {size})',
    notReadAgain: '(nie udało się ponownie odczytać pliku)',
    readBackHelp: 'Po zaprogramowaniu nowego układu odczytaj go ponownie (na przykład ' +
      '`flashrom -p <programator> -r readback.bin`) i wybierz odczyt kontrolny poniżej, w polu \u201eOdczyt ' +
      'kontrolny nowego układu\u201d: strona porówna go z obrazem. Gdzie indziej ' +
      '`sha256sum readback.bin` w Linuksie (`shasum -a 256 readback.bin` w macOS) lub ' +
      '`Get-FileHash readback.bin` w PowerShellu musi wypisać sumę SHA-256 obrazu podaną wyżej.',
    compareHeading: 'Porównaj odczyty',
    compareIntro: 'Odczytaj stary układ dwa razy i porównaj oba odczyty, zanim poszerzysz jeden z nich: ' +
      'luźny klips daje odczyty, które się różnią. Po zaprogramowaniu nowego układu porównaj jego ' +
      'odczyt kontrolny z obrazem. Nic nie jest wysyłane.',
    secondReadLabel: 'Kolejny odczyt starego układu',
    secondReadWaiting: 'Porównywany ze zrzutem, gdy oba będą wybrane.',
    readBackLabel: 'Odczyt kontrolny nowego układu',
    readBackWaiting: 'Porównywany z obrazem, gdy oba będą dostępne.',
    footer: 'romstretcher {version}, licencja MIT.',

    picked: 'Wybrano: {name}, {size}.',
    othersIgnored: {
      one: 'Pominięto {count} inny plik upuszczony razem z nim: upuszczaj po jednym zrzucie.',
      few: 'Pominięto {count} inne pliki upuszczone razem z nim: upuszczaj po jednym zrzucie.',
      many: 'Pominięto {count} innych plików upuszczonych razem z nim: upuszczaj po jednym zrzucie.',
      other: 'Pominięto {count} innego pliku upuszczonego razem z nim: upuszczaj po jednym zrzucie.',
    },
    droppedFolder: 'Upuszczono: folder {name}.',
    folderRefused: '{name} to folder, a folder nie jest zrzutem.',
    folderAdvice: 'Upuść sam plik zrzutu albo go wybierz.',
    noDump: 'Najpierw wybierz zrzut albo upuść go na stronę.',
    widening: 'Poszerzanie {name}\u2026',
    ready: 'Plik {image} jest gotowy: obraz 16\u00a0MiB ({size}) zrzutu {dump}.',
    toolEnded: 'romstretcher zakończył działanie ze statusem {status}.',

    cutSplitsALetter: {
      one: 'Od nazwy {name} nie da się odciąć {count}\u00a0bajtu z końca bez rozdzielenia znaku. Podaj nazwę obrazu ' +
        'powyżej i poszerz ponownie.',
      few: 'Od nazwy {name} nie da się odciąć {count}\u00a0bajtów z końca bez rozdzielenia znaku. Podaj nazwę obrazu ' +
        'powyżej i poszerz ponownie.',
      many: 'Od nazwy {name} nie da się odciąć {count}\u00a0bajtów z końca bez rozdzielenia znaku. Podaj nazwę obrazu ' +
        'powyżej i poszerz ponownie.',
      other: 'Od nazwy {name} nie da się odciąć {count}\u00a0bajta z końca bez rozdzielenia znaku. Podaj nazwę obrazu ' +
        'powyżej i poszerz ponownie.',
    },
    nameIsTheDumps: 'Nazwa obrazu {name} to nazwa samego zrzutu: obraz potrzebuje własnej.',
    nameTooLong: 'Nazwa obrazu {name} ma {size}, a przeglądarki zapisują plik pod nazwą mającą najwyżej {most}\u00a0bajtów.',
    nameHoldsSlash: 'Nazwa obrazu {name} zawiera \u201e/\u201d, a pobrany plik nie trafia do żadnego folderu.',
    nameHasEdgeSpaces: 'Nazwa obrazu {name} zaczyna się lub kończy spacją, którą przeglądarki usuwają.',
    nameBeginsWithDot: 'Nazwa obrazu {name} zaczyna się kropką, którą przeglądarki usuwają.',
    nameEndsWithDot: 'Nazwa obrazu {name} kończy się kropką, którą przeglądarki usuwają.',
    nameHoldsControl: 'Nazwa obrazu {name} zawiera znak sterujący {code}, który przeglądarki zastępują.',
    nameHoldsLetter: 'Nazwa obrazu {name} zawiera {letter}, który przeglądarki zastępują.',
    giveAnotherName: 'Podaj inną nazwę powyżej.',
    derivedNameAdvice: 'Powstała z nazwy zrzutu: podaj inną nazwę powyżej i poszerz ponownie.',
    shortDump: 'Plik {name} ma {size}; zrzut układu 4\u00a0MiB ma {dumpSize}. Odczytaj układ ponownie, ' +
      'z programatorem ustawionym na właściwy układ, i poszerz ten zrzut.',
    nameTooShort: {
      one: 'Nazwa krótsza niż {count}\u00a0bajt nie daje nazwy obrazu: wpisz nazwę obrazu w polu „Nazwa obrazu ' +
        '16\u00a0MiB” i poszerz ponownie.',
      few: 'Nazwa krótsza niż {count}\u00a0bajty nie daje nazwy obrazu: wpisz nazwę obrazu w polu „Nazwa obrazu ' +
        '16\u00a0MiB” i poszerz ponownie.',
      many: 'Nazwa krótsza niż {count}\u00a0bajtów nie daje nazwy obrazu: wpisz nazwę obrazu w polu „Nazwa obrazu ' +
        '16\u00a0MiB” i poszerz ponownie.',
      other: 'Nazwa krótsza niż {count}\u00a0bajta nie daje nazwy obrazu: wpisz nazwę obrazu w polu „Nazwa obrazu ' +
        '16\u00a0MiB” i poszerz ponownie.',
    },

    notADump: '{name} nie jest zrzutem układu 4\u00a0MiB.',
    sixteenMiB: 'Plik {name} ma {size}, czyli 16\u00a0MiB: najpewniej to obraz już poszerzony. Poszerzony ponownie, ' +
      'zachowałby tylko pierwsze 4\u00a0MiB, a jego ostatnie 64\u00a0KiB, w których urządzenie trzyma własne dane, ' +
      'przepadłyby. Wybierz zamiast niego zrzut układu 4\u00a0MiB.',
    longer: 'Plik {name} ma {size}; zrzut układu 4\u00a0MiB ma {dumpSize}. Poszerzone zostałyby tylko ' +
      'jego pierwsze 4\u00a0MiB, jak w wierszu poleceń, a na końcu obrazu znalazłyby się jego bajty ' +
      '0x3F0000\u20130x3FFFFF, a nie jego własny koniec. Poszerz go tylko wtedy, gdy jego pierwsze ' +
      '4\u00a0MiB to zrzut układu.',
    unreadable: 'Nie udało się odczytać pliku {name}.',
    unreadableAdvice: 'Przeglądarce odmówiono dostępu do pliku: może jest otwarty w programie ' +
      'programatora albo leży na dysku, którego już nie ma. Zamknij to, co go trzyma, albo skopiuj go ' +
      'gdzie indziej, i wybierz go ponownie.',

    failedRead: '{name} wygląda na nieudany odczyt.',
    allBytesFF: 'Każdy bajt pliku {name} to {value}: układ w ogóle nie odpowiedział, najpewniej dlatego, ' +
      'że klips nie dotyka wszystkich nóżek albo układ nie miał zasilania. Sprawdź klips i jego styki, ' +
      'potem odczytaj układ ponownie i porównaj oba odczyty poniżej.',
    allBytes00: 'Każdy bajt pliku {name} to {value}: linia danych układu była ściągnięta do stanu niskiego, ' +
      'najpewniej przez klips albo przez płytkę wokół układu. Sprawdź klips i jego styki, potem odczytaj ' +
      'układ ponownie i porównaj oba odczyty poniżej.',
    allBytesSame: 'Każdy bajt pliku {name} to {value}: żaden układ tego nie zawiera, odczyt się nie ' +
      'udał. Sprawdź klips i jego styki, potem odczytaj układ ponownie i porównaj oba odczyty poniżej.',
    repeats: 'Plik {name} powtarza się co {mebibytes}\u00a0MiB: układ {mebibytes}\u00a0MiB odczytany jako ' +
      'układ 4\u00a0MiB odpowiada znów od swojego początku. Sprawdź oznaczenie układu i jego rozmiar: ' +
      'ten rozkład danych jest przeznaczony dla układu 4\u00a0MiB. Jeśli układ ma 4\u00a0MiB, ustaw na niego ' +
      'programator i odczytaj go ponownie.',
    emptyTail: 'Ostatnie 64\u00a0KiB pliku {name} (0x3F0000\u20130x3FFFFF) to same {value}. Właśnie ten blok ' +
      'przechodzi na koniec nowego układu, a w routerach, dla których przeznaczony jest ten rozkład danych, zawiera ' +
      'dane kalibracyjne radia: bez nich nowy układ uruchomi się bez działającego radia. Odczytaj ' +
      'układ ponownie i porównaj oba odczyty poniżej; jeśli się zgadzają, zachowaj stary układ, ' +
      'którego danych nie ma w tym zrzucie.',

    awaitingDump: 'Wybrano {name}; zostanie porównany ze zrzutem, gdy ten będzie.',
    awaitingImage: 'Wybrano {name}; zostanie porównany z obrazem, gdy ten będzie.',
    otherSize: 'Plik {name} ma {size}, a {reference} ma {referenceSize}: odczyt innego rozmiaru, nie ' +
      'porównano.',
    secondReadOtherSize: 'Ustaw programator na ten sam układ dla obu odczytów.',
    readBackOtherSize: 'Odczyt kontrolny innego rozmiaru oznacza, że programator nie odczytał całego ' +
      'nowego układu: ustaw go na układ 16\u00a0MiB i odczytaj układ ponownie.',
    comparing: 'Porównywanie {name} z {reference}\u2026',
    compareUnreadable: 'Nie udało się odczytać pliku {name}: wybierz go ponownie.',
    identical: 'Pliki {name} i {reference} są identyczne: wszystkie bajty ({size}) są takie same.',
    readBackIdentical: 'Nowy układ zawiera obraz.',
    pageFailed: 'Wystąpił błąd w samej stronie, nie w zrzucie. Wczytaj stronę ponownie i poszerz zrzut ' +
      'jeszcze raz; jeśli błąd się powtórzy, zgłoś, proszę, wiersz poniżej.',
    changed: 'Plik {name} zmienił się na dysku albo został przeniesiony, przemianowany lub usunięty po ' +
      'wybraniu.',
    changedAdvice: 'Wybierz go ponownie tam, gdzie jest teraz, aby strona odczytała to, co zawiera teraz.',
    tooLongToCompare: 'Pliku {name} nie porównano: zrzut {reference} ma {size}, za dużo, by odczytać go w ' +
      'całości na stronie. Porównaj oba pliki poleceniem `cmp` w Linuksie i macOS albo `fc /b` w ' +
      'Windows.',
    readBackIsFourMiB: 'Odczyt kontrolny o rozmiarze 4\u00a0MiB to najpewniej zrzut starego układu albo ' +
      'odczyt wykonany z programatorem nadal ustawionym na stary układ: ustaw go na układ ' +
      '16\u00a0MiB i odczytaj nowy układ.',
    secondReadIsTheDump: '{name} to sam zrzut, wybrany po raz drugi, a więc nie drugi odczyt układu. Odczytaj stary układ ponownie do nowego pliku i wybierz tutaj ten plik.',
    secondReadIdentical: 'Oba odczyty starego układu są zgodne: poszerz zrzut.',
    secondReadNotFourMiB: 'Są zgodne, ale mają {size}, a zrzut układu 4\u00a0MiB ma {dumpSize}: żaden z nich nie jest pełnym odczytem starego układu. Ustaw programator na stary układ i odczytaj go ponownie.',
    secondReadStillNoAnswer: 'Oba odczyty nie udały się w ten sam sposób: każdy bajt to {value}, więc układ ' +
      'nadal nie odpowiada. Sprawdź klips i jego styki, zasilanie układu i jego rozmiar, a potem ' +
      'odczytaj go ponownie; nie poszerzaj żadnego z tych odczytów.',
    secondReadStillHeldLow: 'Oba odczyty nie udały się w ten sam sposób: każdy bajt to {value}, więc linia ' +
      'danych układu nadal jest ściągnięta do stanu niskiego. Sprawdź klips i jego styki, a potem ' +
      'odczytaj układ ponownie; nie poszerzaj żadnego z tych odczytów.',
    secondReadBothRepeat: 'Oba odczyty powtarzają się co {mebibytes}\u00a0MiB: najpewniej to układ ' +
      '{mebibytes}\u00a0MiB albo programator jest ustawiony na inny układ. Sprawdź oznaczenie na ' +
      'układzie, ustaw programator zgodnie z nim i odczytaj układ ponownie: ten rozkład danych ' +
      'jest przeznaczony dla układu 4\u00a0MiB.',
    secondReadBothEmptyTail: 'W obu odczytach każdy bajt ostatnich 64\u00a0KiB to {value}, a właśnie tam ' +
      'powinny być dane kalibracyjne radia: danych starego układu nie ma w tym zrzucie. Zachowaj ' +
      'stary układ; nowy układ zrobiony z tego zrzutu uruchomiłby się bez działającego radia.',
    differs: {
      one: 'Plik {name} różni się od pliku {reference} {count}\u00a0bajtem.',
      few: 'Plik {name} różni się od pliku {reference} {count}\u00a0bajtami.',
      many: 'Plik {name} różni się od pliku {reference} {count}\u00a0bajtami.',
      other: 'Plik {name} różni się od pliku {reference} {count}\u00a0bajta.',
    },
    firstInHead: 'Pierwsza różnica jest pod adresem {offset}, w zachowanym początku (0x000000–0x3EFFFF).',
    firstInDumpTail: 'Pierwsza różnica jest pod adresem {offset}, w ostatnich 64\u00a0KiB, które przechodzą ' +
      'na koniec (0x3F0000–0x3FFFFF).',
    firstPastDump: 'Pierwsza różnica jest pod adresem {offset}, za pierwszymi 4\u00a0MiB, w części, która nie jest poszerzana.',
    firstInGap: 'Pierwsza różnica jest pod adresem {offset}, w luce zer (0x3F0000–0xFEFFFF).',
    firstInImageTail: 'Pierwsza różnica jest pod adresem {offset}, w przeniesionych ostatnich 64\u00a0KiB ' +
      '(0xFF0000–0xFFFFFF).',
    firstPastImage: 'Pierwsza różnica jest pod adresem {offset}, za pierwszymi 16\u00a0MiB.',
    secondReadDiffers: 'Odczyty starego układu różnią się od siebie: sprawdź klips i jego styki, odczytaj ' +
      'układ ponownie i poszerzaj tylko zrzut, co do którego zgadzają się dwa odczyty.',
    readBackDiffers: 'Zaprogramuj nowy układ obrazem jeszcze raz i ponownie go odczytaj.',
    programmerHeading: 'Odczyt i programowanie układów z tej strony',
    programmerIntro: 'Z podłączonym CH341A lub programatorem serprog strona dwa razy odczytuje stary układ, poszerza ' +
      'odczyt, potem programuje nowy układ i odczytuje go kontrolnie, bez instalowania czegokolwiek.',
    fileRouteHeading: 'Albo poszerz zrzut odczytany gdzie indziej',
    connectCh341a: 'Połącz CH341A',
    connectSerprog: 'Połącz programator serprog',
    readOld: 'Odczytaj stary układ dwa razy',
    writeNew: 'Zaprogramuj nowy układ',
    writeAnyway: 'Zaprogramuj mimo to ten obraz',
    cancelWrite: 'Anuluj',
    programmerNeedsChromium: 'Ta przeglądarka nie ma dostępu do programatora: otwórz tę stronę w Chrome lub Edge, z pliku, z ' +
      'localhost lub przez https, albo odczytaj układy gdzie indziej i poszerz zrzut poniżej.',
    programmerLacksWebUsb: 'Ta przeglądarka ma dostęp do programatora serprog, ale nie do CH341A: dla CH341A otwórz tę stronę w ' +
      'Chrome lub Edge.',
    programmerLacksWebSerial: 'Ta przeglądarka ma dostęp do CH341A, ale nie do programatora serprog: dla płytki serprog otwórz tę ' +
      'stronę w Chrome lub Edge.',
    programmerNeedsSecureContext: 'Przez zwykłe http z innego komputera przeglądarka nie daje tej stronie ' +
      'programatora: otwórz ją z pliku, z localhost lub przez https, w Chrome lub Edge, albo odczytaj układy ' +
      'gdzie indziej i poszerz zrzut poniżej.',
    noProgrammerChosen: 'Nie wybrano programatora.',
    connected: 'Programator jest połączony.',
    connectAgain: 'Programator nie jest połączony: podłącz go do USB, naciśnij powyżej „Połącz CH341A” lub „Połącz ' +
      'programator serprog”, a potem znowu przycisk tego kroku.',
    noChipAnswers: 'Układ odpowiada identyfikatorem {id}, którego nie ma żaden układ: klips nie jest założony na układ, ' +
      'nie dotyka wszystkich nóżek albo układ nie ma zasilania. Sprawdź klips (jego czerwony przewód na ' +
      'nóżce 1) i połącz ponownie.',
    chipDataLow: 'Układ odpowiada identyfikatorem {id}: jego linia danych jest trzymana w stanie niskim, ' +
      'zwykle przez klips bez styku albo przez płytkę wokół układu. Sprawdź klips i połącz ponownie.',
    chipFound: 'Układ odpowiada identyfikatorem {id}: {chip}, {size}.',
    chipUnknown: 'Układ odpowiada identyfikatorem {id}, którego strona nie zna; mieści {size}.',
    chipUnknownSize: 'Układ odpowiada identyfikatorem {id}, którego strona nie zna, i nie podaje swojej ' +
      'pojemności.',
    chipShared: 'Tym identyfikatorem odpowiada kilka układów i strona nie potrafi powiedzieć, który to jest; nie ' +
      'musi, bo traktuje je jednakowo. Oznaczenie na układzie podaje jego dokładną nazwę, której wymaga ' +
      'nota katalogowa lub inne narzędzie.',
    lowVoltageOnCh341a: 'To układ na 1,8\u00a0V, a CH341A steruje liniami napięciem 3,3\u00a0V lub 5\u00a0V, ' +
      'co może go uszkodzić: nic nie odczytano. Włóż adapter 1,8\u00a0V między CH341A a klips i połącz ponownie.',
    lowVoltage: 'To układ na 1,8\u00a0V: kontynuuj tylko wtedy, gdy programator zasila go napięciem 1,8\u00a0V.',
    notTheOldSize: 'Ten układ mieści {size}, a stary układ {dumpSize}: załóż klips na stary układ.',
    readingOldFirst: 'Pierwszy odczyt starego układu\u2026',
    readingOldSecond: 'Drugi odczyt starego układu\u2026',
    readingFirst: 'Pierwszy odczyt: {done} z {total}, {rate}, zostało {left}.',
    readingFirstStarting: 'Pierwszy odczyt: {done} z {total}.',
    readingSecond: 'Drugi odczyt: {done} z {total}, {rate}, zostało {left}.',
    readingSecondStarting: 'Drugi odczyt: {done} z {total}.',
    writing: 'Programowanie: {done} z {total}, {rate}, zostało {left}.',
    writingStarting: 'Programowanie: {done} z {total}.',
    verifying: 'Odczyt kontrolny: {done} z {total}, {rate}, zostało {left}.',
    verifyingStarting: 'Odczyt kontrolny: {done} z {total}.',
    readsDiffer: {
      one: 'Dwa odczyty starego układu różnią się {count}\u00a0bajtem: klips trzyma luźno. Oba odczyty można jeszcze ' +
        'zapisać poniżej; załóż klips ponownie i odczytaj stary układ jeszcze raz.',
      few: 'Dwa odczyty starego układu różnią się {count}\u00a0bajtami: klips trzyma luźno. Oba odczyty można ' +
        'jeszcze zapisać poniżej; załóż klips ponownie i odczytaj stary układ jeszcze raz.',
      many: 'Dwa odczyty starego układu różnią się {count}\u00a0bajtami: klips trzyma luźno. Oba odczyty można ' +
        'jeszcze zapisać poniżej; załóż klips ponownie i odczytaj stary układ jeszcze raz.',
      other: 'Dwa odczyty starego układu różnią się {count}\u00a0bajta: klips trzyma luźno. Oba odczyty można jeszcze ' +
        'zapisać poniżej; załóż klips ponownie i odczytaj stary układ jeszcze raz.',
    },
    readsAgree: 'Dwa odczyty starego układu są zgodne; pierwszy zostaje poszerzony.',
    readsAgreeNoImage: 'Dwa odczyty są zgodne, ale nie powstał z nich obraz: powód jest poniżej.',
    swapNow: 'Wyłącz zasilanie, potem załóż klips na układ 16\u00a0MiB.',
    thenWrite: 'Potem naciśnij „Zaprogramuj nowy układ”; jeśli używasz CH341A, najpierw podłącz go ponownie do USB.',
    noImageToWrite: 'Nie ma jeszcze obrazu do zaprogramowania: najpierw odczytaj stary układ albo poszerz zrzut poniżej.',
    notSwapped: 'Ten układ ma ten sam identyfikator i te same pierwsze bajty co stary układ odczytany przed chwilą: ' +
      'najpewniej nie został wymieniony, a zaprogramowanie go zniszczyłoby jedyny oryginał. Wyłącz ' +
      'zasilanie i załóż klips na nowy układ.',
    newChipOtherSize: 'Ten układ mieści {size}, a obraz {referenceSize}: nie zostaje zaprogramowany. Załóż klips na układ ' +
      '16\u00a0MiB.',
    protectionLocked: 'Ochrona bloków układu jest włączona (status {value}) i nie da się jej wyłączyć: płytka najpewniej ' +
      'trzyma jego nóżkę /WP w stanie niskim. Nic nie zostało zaprogramowane. Odegnij tę nóżkę od płytki, ' +
      'podłącz ją do 3,3\u00a0V albo zaprogramuj układ poza płytką, a potem zaprogramuj go ponownie.',
    protectionCleared: 'Ochrona bloków nowego układu była włączona (status {value}): zostaje wyłączona do programowania i ' +
      'taka zostaje, bo te same bity chroniłyby inny obszar w układzie innej pojemności.',
    writingNew: 'Programowanie nowego układu\u2026',
    verifyingNew: 'Odczyt kontrolny nowego układu, do porównania z obrazem\u2026',
    writtenAndVerified: 'Gotowe: nowy układ zawiera obraz, wszystkie {size} odczytano kontrolnie bez różnic. Wyłącz ' +
      'zasilanie i zdejmij klips: urządzenie może się uruchomić z nowego układu.',
    verifyDiffers: {
      one: 'Nowy układ różni się od obrazu {count}\u00a0bajtem, pod adresem {offset} (zob. poniżej): zaprogramuj go ' +
        'ponownie, a jeśli znów się różni, załóż klips od nowa.',
      few: 'Nowy układ różni się od obrazu {count}\u00a0bajtami, a pierwsza różnica jest pod adresem {offset} (zob. ' +
        'poniżej): zaprogramuj go ponownie, a jeśli znów się różni, załóż klips od nowa.',
      many: 'Nowy układ różni się od obrazu {count}\u00a0bajtami, a pierwsza różnica jest pod adresem {offset} (zob. ' +
        'poniżej): zaprogramuj go ponownie, a jeśli znów się różni, załóż klips od nowa.',
      other: 'Nowy układ różni się od obrazu {count}\u00a0bajta, a pierwsza różnica jest pod adresem {offset} (zob. ' +
        'poniżej): zaprogramuj go ponownie, a jeśli znów się różni, załóż klips od nowa.',
    },
    writeCancelled: 'Anulowano: nowy układ jest zaprogramowany tylko częściowo; zaprogramuj go ponownie.',
    busyWhileWriting: 'Układ pozostał zajęty i nigdy nie skończył kasowania ani strony: nowy układ jest zaprogramowany ' +
      'tylko częściowo. Wyłącz i włącz jego zasilanie, sprawdź klips i zaprogramuj go ponownie.',
    busyStatusWrite: 'Układ pozostał zajęty po zmianie jego ochrony; nic więcej nie zostało zaprogramowane. Wyłącz i ' +
      'włącz jego zasilanie, sprawdź klips i zaprogramuj go ponownie.',
    lostWhileIdentifying: 'Programator przestał odpowiadać albo został odłączony, gdy strona pytała układ o identyfikator: nic ' +
      'nie zostało odczytane ani zaprogramowane. Podłącz go ponownie do USB i połącz ponownie.',
    lostWhileReadingOld: 'Programator przestał odpowiadać albo został odłączony podczas odczytu starego układu: stary układ ' +
      'jest bez zmian, a każdy zakończony odczyt można jeszcze zapisać poniżej. Podłącz go ponownie do ' +
      'USB, połącz ponownie i odczytaj stary układ jeszcze raz.',
    lostWhileWriting: 'Programator przestał odpowiadać albo został odłączony podczas programowania nowego układu: nowy ' +
      'układ jest zaprogramowany tylko częściowo; zaprogramuj go ponownie, gdy programator znów będzie ' +
      'połączony. Obraz i odczyty można jeszcze zapisać poniżej.',
    lostWhileVerifying: 'Programator przestał odpowiadać albo został odłączony podczas odczytu kontrolnego nowego układu: ' +
      'nowy układ jest zaprogramowany, ale nie sprawdzony. Połącz ponownie i zaprogramuj go jeszcze raz: ' +
      'każde programowanie kończy się odczytem kontrolnym.',
    stepsLabel: 'Kroki wymiany',
    stepConnect: 'Połącz',
    stepRead: 'Odczytaj dwa razy stary układ',
    stepSwap: 'Wymień układy',
    stepWrite: 'Zaprogramuj i sprawdź nowy układ',
    stepDone: '(gotowe)',
    programmerGone: 'Programator został odłączony.',
    programmerBack: 'Programator jest znów podłączony: następny krok go użyje.',
    chipFoundNoSize: 'Układ odpowiada identyfikatorem {id}: {chip}.',
    chipUnknownId: 'Układ odpowiada identyfikatorem {id}, którego strona nie zna.',
    sizesDisagree: 'Jego identyfikator podaje rozmiar {idSize}, a tabela SFDP {sfdpSize}: strona nie wie, który jest prawdziwy, i niczego z niego nie odczytuje ani nie programuje. Sprawdź klips i oznaczenie na układzie.',
    sizeUnknown: 'Strona niczego nie odczytuje ani nie programuje z układu, którego rozmiaru nie zna.',
    deniedOnLinux: 'System nie daje przeglądarce dostępu do CH341A: w Linuksie potrzebna jest reguła udev. Uruchom w ' +
      'terminalu `echo \'SUBSYSTEM=="usb", ATTRS{idVendor}=="1a86", ATTRS{idProduct}=="5512", ' +
      'TAG+="uaccess"\' | sudo tee /etc/udev/rules.d/70-ch341a.rules`, a potem `sudo udevadm control ' +
      '--reload-rules`, podłącz CH341A ponownie i połącz ponownie.',
    deniedOnWindows: 'Windows nie daje przeglądarce dostępu do CH341A: potrzebny jest sterownik WinUSB. Zainstaluj go ' +
      'programem Zadig (Options, List All Devices, urządzenie `1A86 5512`, WinUSB, Replace Driver), ' +
      'podłącz CH341A ponownie i połącz ponownie.',
    denied: 'System nie daje przeglądarce dostępu do CH341A: w Linuksie potrzebna jest reguła udev, w Windows ' +
      'sterownik WinUSB, jak pokazuje przewodnik. Potem podłącz CH341A ponownie i połącz ponownie.',
    interfaceClaimed: 'Inny program lub sterownik zajmuje CH341A (flashrom, oprogramowanie producenta albo inna karta tej ' +
      'strony): zamknij go, podłącz CH341A ponownie i połącz ponownie.',
    portUnavailableOnLinux: 'Nie można otworzyć portu szeregowego: zajmuje go inny program (terminal, flashrom albo inna karta) ' +
      'albo to konto nie należy do grupy `dialout`. Zamknij inny program albo uruchom `sudo usermod -aG ' +
      'dialout "$USER"` i zaloguj się ponownie; potem połącz ponownie.',
    portUnavailable: 'Nie można otworzyć portu szeregowego: zajmuje go inny program (terminal, flashrom albo inna karta). ' +
      'Zamknij go i połącz ponownie.',
    notSerprog: 'Port nie odpowiada jak programator serprog: płytka ma inne oprogramowanie albo działa za ' +
      'konwerterem UART z prędkością, której strona nie próbuje. Wgraj na płytkę oprogramowanie serprog i ' +
      'połącz ponownie.',
    notSpi: 'Ta płytka serprog nie obsługuje układów SPI: jej oprogramowanie nie ma magistrali SPI. Wgraj ' +
      'oprogramowanie serprog z SPI i połącz ponownie.',
    boardRefused: 'Programator odrzucił polecenie strony: układ może być częściowo zaprogramowany. Połącz ponownie i ' +
      'powtórz krok; jeśli znów odrzuci, jego oprogramowanie nie działa z tą stroną.',
    writeNotEnabled: 'Nowy układ ignoruje polecenie odblokowania programowania (WREN), więc nic nie przyjmuje: nic nie ' +
      'zostało zaprogramowane. Sprawdź klips; układ, który nadal je ignoruje, jest uszkodzony lub ' +
      'podrobiony i potrzebny jest inny.',
    firstBlockDiffers: 'Nowy układ nie zachował pierwszego zaprogramowanego bloku: odczytany różni się od obrazu, więc nic więcej nie zostało zaprogramowane. Jest chroniony w sposób, którego strona nie zna, albo uszkodzony: spróbuj innego układu.',
    complementCleared: 'Rejestr stanu 2 nowego układu miał ustawiony bit CMP ({value}), który chroni cały układ: zostaje skasowany do programowania i pozostaje skasowany.',
    blockLocksCleared: 'Rejestr stanu 3 nowego układu miał ustawiony bit WPS ({value}), który blokuje każdy blok: zostaje skasowany do programowania i pozostaje skasowany.',
    complementLocked: 'Ochrony układu w rejestrze stanu 2 lub 3 nie da się wyłączyć: płytka najpewniej trzyma jego nóżkę ' +
      '/WP w stanie niskim. Nic nie zostało zaprogramowane. Odegnij tę nóżkę od płytki, połącz ją z 3,3\u00a0V ' +
      'albo zaprogramuj układ poza płytką, a potem zaprogramuj go ponownie.',
    imageFromChip: 'Obraz do zaprogramowania to {image}, zrobiony ze starego układu o identyfikatorze {id}, odczytanego o {time}.',
    imageFromFile: 'Obraz do zaprogramowania to {image}, zrobiony ze zrzutu {dump}.',
    imageOfAnotherChip: 'Obraz gotowy do zaprogramowania, {image}, powstał, zanim strona odczytała lub połączyła inny stary ' +
      'układ: może należeć do innego urządzenia. Odczytaj stary układ tego urządzenia albo, jeśli obraz ' +
      'jest jego, naciśnij „Zaprogramuj mimo to ten obraz”.',
    slowLine: 'Przy {baud} bodów każdy odczyt starego układu trwa około {left}.',
  },
};
