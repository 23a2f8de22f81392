#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# calcolo-report as a user runs it: on .calcolo files written here, under
# the Italian locale, without a display. One part of it per run:
#   pdf     the PDF's text (by pdftotext) holds the figures, the factors and
#           the page numbers, with the file's figures in the locale's separators
#   check   --check prints one line a file and exits 0 only when all are ok
#   output  where the PDFs go (-o FILE.pdf, -o FOLDER, -o NEW/), and what is refused
#   inputs  no PDF takes the place of a calculation given, by any name, nor of
#           what is no regular file; each error names the program and the file
#   usage   wrong arguments: one line, the pointer to --help, status 2
#
#   CalcoloReportTest.sh CALCOLO_REPORT pdf|check|output|inputs|usage
set -uo pipefail
report=$1
part=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export QT_QPA_PLATFORM=offscreen
failures=0

fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

# A calculation as calcolo saves it: the separators, then the texts of
# ComboBox1 ComboBox3 Edit7 Edit8 Label11 Edit1 ... Edit6 and the ticks.
calcolo() {
    local file=$1 decimal=$2 thousands=$3
    shift 3
    local names=(ComboBox1 ComboBox3 Edit7 Edit8 Label11 Edit1 Edit2 Edit3 Edit4 Edit5 ComboBox2 Edit6 ticked)
    {
        echo "calcolo 1"
        echo "separators \"$decimal\" \"$thousands\""
        for name in "${names[@]}"; do
            echo "$name \"$1\""
            shift
        done
    } > "$file"
}

REI="Resistenza meccanica, Tenuta a gas e fiamme, Isolamento termico"
alberghi() { calcolo "$1" , . Alberghi "" "" "" "Quantità:" 340,00 18,40 -12,00 0,57 "${2:-10,49}" "$REI" "REI 15" 27; }

# Runs the program under Italian settings (which it takes from Qt's locale
# data, generated or not); its exit status, standard output and standard error
# land in $status, out.txt and err.txt.
run() {
    LC_ALL=it_IT.UTF-8 "$report" "$@" > out.txt 2> err.txt
    status=$?
}

expect_status() {
    [ "$status" = "$1" ] || fail "$2: exit status $status, not $1 ($(cat err.txt))"
}

expect_same() {  # expected actual what
    [ "$1" = "$2" ] || fail "$3: expected
$1
got
$2"
}

case $part in
pdf)
    alberghi alberghi.calcolo
    # Saved under English settings, with a fire load past a thousand.
    calcolo pianoforte.calcolo . , "" Pianoforte 1 1 "Quantità, cad:" 2,846.00 154.00 6.00 0.68 104.72 \
        "Resistenza meccanica" "R 120" 0,1,20,21
    run alberghi.calcolo pianoforte.calcolo
    expect_status 0 "two files reported"
    [ -s err.txt ] && fail "a report that succeeds says something: $(cat err.txt)"
    pdftotext -layout alberghi.pdf alberghi.txt || fail "alberghi.pdf is no PDF"
    pdftotext -layout pianoforte.pdf pianoforte.txt || fail "pianoforte.pdf is no PDF"
    # Regular expressions over the text's lines; a table's columns are blanks apart.
    while IFS='|' read -r file pattern; do
        grep -Eq -- "$pattern" "$file" || fail "$file lacks /$pattern/"
    done << 'LINES'
alberghi.txt|^Calcolo del carico d'incendio$
alberghi.txt|^ *File +alberghi\.calcolo$
alberghi.txt|^ *Data del calcolo +[0-3][0-9]/[01][0-9]/20[0-9][0-9]$
alberghi.txt|^ *Stampato il +[0-3][0-9]/[01][0-9]/20[0-9][0-9] [0-2][0-9]:[0-5][0-9]$
alberghi.txt|^ *Programma +calcolo [0-9]+\.[0-9]+\.[0-9]+$
alberghi.txt|^ *Destinazione d'uso del locale +Alberghi$
alberghi.txt|^ *Carico d'incendio q, MJ/m² +340,00$
alberghi.txt|^ *L = 340,00 MJ/m² ÷ 18,48 MJ/kg = 18,40 kg/m²$
alberghi.txt|^ *Guardiania con tel\. ad avviso automatico e impianto int\. a idranti +−12$
alberghi.txt|^ *Indice di valutazione I +−12,00$
alberghi.txt|^ *c = 0,645 \+ 89 × \(−12,00\) ÷ 14\.000 = 0,57$
alberghi.txt|^ *Classe del locale +10,49$
alberghi.txt|^ *Resistenza al fuoco richiesta +REI 15$
alberghi.txt|^ *Ogni cifra segue dai dati
alberghi.txt|Pagina 1 di 2$
alberghi.txt|Pagina 2 di 2$
pianoforte.txt|^ *Potere calorifico, MJ/cad +2\.846,00$
pianoforte.txt|^ *q = 1 cad × 2\.846,00 MJ/cad ÷ 1 m² = 2\.846,00 MJ/m²$
pianoforte.txt|^ *Altezza di gronda compresa fra 7 e 14 metri +\+2$
pianoforte.txt|^ *Distanza dagli edifici circostanti fino a 10 metri +\+3$
pianoforte.txt|Sono segnati 2 fattori di «altezza di gronda»
pianoforte.txt|^ *Classe del locale +104,72$
LINES
    for font in LiberationSans LiberationSerif; do
        pdffonts alberghi.pdf | grep -Eq "^$font +CID TrueType +Identity-H +yes" ||
            fail "alberghi.pdf does not embed $font"
    done
    ;;
check)
    alberghi ok.calcolo
    alberghi edited.calcolo 10,50
    echo "calcolo 3" > newer.calcolo
    run --check ok.calcolo edited.calcolo newer.calcolo missing.calcolo
    expect_status 1 "--check of files not all ok"
    expect_same "ok.calcolo: ok
edited.calcolo: cifre non coerenti: Classe del locale «10,50», ricalcolato «10,49»
newer.calcolo: rifiutato: Il file «newer.calcolo» non è un calcolo valido (riga 1): il file è stato scritto da una versione più recente di calcolo (formato 3; questa legge i formati fino al 2).
missing.calcolo: rifiutato: Impossibile aprire «missing.calcolo»: il file non esiste." "$(cat out.txt)" "--check"
    run --check ok.calcolo
    expect_status 0 "--check of a file that is ok"
    expect_same "ok.calcolo: ok" "$(cat out.txt)" "--check of one file"
    ls ./*.pdf > /dev/null 2>&1 && fail "--check wrote a PDF"
    # A sheet whose figures disagree is written with its warning, and said.
    run edited.calcolo
    expect_status 1 "a report of figures that disagree"
    expect_same "calcolo-report: edited.calcolo: il foglio edited.pdf è scritto, ma riporta cifre non coerenti con i dati: Classe del locale «10,50», ricalcolato «10,49»." \
        "$(cat err.txt)" "the disagreement told"
    pdftotext -layout edited.pdf edited.txt || fail "edited.pdf is no PDF"
    grep -q "Questo foglio riporta cifre che non seguono dai dati" edited.txt ||
        fail "the sheet does not open with its warning"
    grep -Eq "^ *Classe del locale +10,50 \(\*\)$" edited.txt || fail "the figure is not marked"
    ;;
output)
    mkdir a b out
    alberghi a/uno.calcolo
    alberghi b/due.calcolo
    alberghi b/uno.calcolo
    alberghi senza-estensione
    run a/uno.calcolo senza-estensione
    expect_status 0 "PDFs beside their files"
    [ -f a/uno.pdf ] && [ -f senza-estensione.pdf ] || fail "no PDF beside its file: $(ls -R)"
    run a/uno.calcolo b/due.calcolo -o out
    expect_status 0 "PDFs into a folder"
    [ -f out/uno.pdf ] && [ -f out/due.pdf ] || fail "-o FOLDER: $(ls out)"
    run b/due.calcolo -o scelto.pdf
    expect_status 0 "-o FILE.pdf"
    [ -f scelto.pdf ] || fail "-o FILE.pdf wrote no scelto.pdf"
    # Two files with one name would give one PDF: the second is refused.
    rm -f out/*
    run a/uno.calcolo b/uno.calcolo -o out
    expect_status 1 "two PDFs of one name"
    expect_same "calcolo-report: b/uno.calcolo: Impossibile salvare «out/uno.pdf»: vi è già il foglio di un altro file." \
        "$(cat err.txt)" "two PDFs of one name"
    # A refused file is named and the others are still reported.
    echo "non un calcolo" > rotto.calcolo
    run rotto.calcolo b/due.calcolo
    expect_status 1 "a refused file among others"
    expect_same "calcolo-report: rotto.calcolo: Il file «rotto.calcolo» non è un calcolo valido (riga 1): la prima riga deve essere «calcolo 1» o «calcolo 2»." \
        "$(cat err.txt)" "a refused file"
    [ -f b/due.pdf ] || fail "the file after a refused one was not reported"
    [ -e rotto.pdf ] && fail "a refused file got a PDF"
    # A failed export leaves nothing behind, and the old PDF whole.
    run a/uno.calcolo -o nessuna/cartella/x.pdf
    expect_status 1 "a PDF into a missing folder"
    expect_same "calcolo-report: a/uno.calcolo: Impossibile salvare «nessuna/cartella/x.pdf»: la cartella non esiste." \
        "$(cat err.txt)" "a missing folder"
    chmod a-w a
    if [ "$(id -u)" != 0 ]; then
        before=$(cksum < a/uno.pdf)
        run a/uno.calcolo
        expect_status 1 "a PDF in a read-only folder"
        [ "$(cksum < a/uno.pdf)" = "$before" ] || fail "a failed export changed the old PDF"
    fi
    chmod u+w a
    [ -z "$(find . -name '*.pdf?*' -o -name '.*' -type f)" ] || fail "left behind: $(find . -name '.*' -type f)"
    # A name without .pdf gets it, even one that names the calculation.
    run b/due.calcolo -o scelto
    expect_status 0 "-o a name without .pdf"
    [ -f scelto.pdf ] && [ ! -e scelto ] || fail "-o scelto did not write scelto.pdf: $(ls)"
    run b/due.calcolo -o MAIUSCOLO.PDF
    [ -f MAIUSCOLO.PDF ] && [ ! -e MAIUSCOLO.PDF.pdf ] || fail "-o MAIUSCOLO.PDF: $(ls)"
    run a/uno.calcolo -o a/uno.calcolo
    expect_status 0 "-o naming the calculation"
    head -1 a/uno.calcolo | grep -qx "calcolo 1" || fail "the calculation was overwritten"
    [ -f a/uno.calcolo.pdf ] || fail "-o a/uno.calcolo wrote no a/uno.calcolo.pdf"
    # A folder ending in / is made when its parent exists, and only then.
    run a/uno.calcolo b/due.calcolo -o nuova/
    expect_status 0 "-o a new folder"
    [ -f nuova/uno.pdf ] && [ -f nuova/due.pdf ] || fail "-o nuova/: $(ls -R)"
    run a/uno.calcolo -o manca/nuova/
    expect_status 1 "-o a new folder in a missing one"
    expect_same "calcolo-report: manca/nuova/: Impossibile creare la cartella «manca/nuova/»: la cartella che la deve contenere non esiste." \
        "$(cat err.txt)" "a new folder in a missing one"
    [ -e manca ] && fail "a missing parent folder was made"
    ;;
inputs)
    alberghi x.calcolo
    # A calculation named .pdf, given too: x.calcolo's sheet would replace it.
    alberghi x.pdf
    before=$(cksum < x.pdf)
    run x.calcolo x.pdf
    expect_status 1 "a PDF over another calculation given"
    expect_same "calcolo-report: x.calcolo: Impossibile salvare «x.pdf»: è un altro dei calcoli indicati." \
        "$(cat err.txt)" "a PDF over another calculation given"
    [ "$(cksum < x.pdf)" = "$before" ] || fail "x.pdf, a calculation given, was overwritten"
    pdfinfo x.pdf.pdf > /dev/null 2>&1 || fail "x.pdf's own sheet x.pdf.pdf was not written"
    # The calculation itself, by a symbolic link or by a second hard link.
    ln -s x.calcolo simbolico.pdf
    ln x.calcolo fisico.pdf
    before=$(cksum < x.calcolo)
    for pdf in simbolico.pdf fisico.pdf; do
        run x.calcolo -o "$pdf"
        expect_status 1 "-o $pdf, another name of the calculation"
        expect_same "calcolo-report: x.calcolo: Impossibile salvare «$pdf»: è il calcolo stesso." \
            "$(cat err.txt)" "-o $pdf"
    done
    [ "$(cksum < x.calcolo)" = "$before" ] && [ -L simbolico.pdf ] ||
        fail "the calculation or its link was replaced"
    # What is no regular file is refused at once, and stays what it was.
    mkfifo tubo.pdf
    ln -s nessuno.pdf rotto.pdf
    run x.calcolo -o tubo.pdf
    expect_status 1 "-o a named pipe"
    expect_same "calcolo-report: x.calcolo: Impossibile salvare «tubo.pdf»: non è un file regolare (una pipe, un dispositivo o un socket)." \
        "$(cat err.txt)" "-o a named pipe"
    [ -p tubo.pdf ] || fail "the named pipe was replaced"
    run x.calcolo -o rotto.pdf
    expect_status 1 "-o a dangling link"
    expect_same "calcolo-report: x.calcolo: Impossibile salvare «rotto.pdf»: è un collegamento simbolico che non porta a un file." \
        "$(cat err.txt)" "-o a dangling link"
    [ -L rotto.pdf ] && [ ! -e nessuno.pdf ] || fail "the dangling link was replaced or followed"
    run assente.calcolo
    expect_status 1 "a missing file"
    expect_same "calcolo-report: assente.calcolo: Impossibile aprire «assente.calcolo»: il file non esiste." \
        "$(cat err.txt)" "a missing file"
    [ -z "$(find . -name '.calcolo-*')" ] || fail "left behind: $(find . -name '.calcolo-*')"
    ;;
usage)
    alberghi a.calcolo
    # usage EXPECTED ARGUMENTS...: status 2, the line, the pointer to --help.
    usage() {
        local expected=$1
        shift
        run "$@"
        expect_status 2 "arguments «$*»"
        expect_same "calcolo-report: $expected
vedere calcolo-report --help" "$(cat err.txt)" "arguments «$*»"
        [ -s out.txt ] && fail "arguments «$*» print on standard output"
    }
    usage "nessun file .calcolo indicato"
    usage "-o vuole un file o una cartella" a.calcolo -o
    usage "-o vuole un file o una cartella, non un nome vuoto" a.calcolo -o ""
    usage "-o compare due volte" a.calcolo -o x.pdf -o y.pdf
    usage "--check non scrive file: -o non serve" --check -o x a.calcolo
    usage "opzione sconosciuta: -x" -x a.calcolo
    usage "con più file, -o deve indicare una cartella: una che esiste, o un nome che finisce con «/»" \
        a.calcolo a.calcolo -o scelto.pdf
    ls ./*.pdf > /dev/null 2>&1 && fail "wrong arguments wrote a PDF"
    run --help
    expect_status 0 "--help"
    grep -q "^Uso: calcolo-report" out.txt || fail "--help shows no help"
    ;;
summary)
    # Two rooms of a project, the second with its data, a compartment (its
    # figures not written, which the sheet prints recomputed) and a class
    # edited by hand.
    alberghi alberghi.calcolo
    alberghi edited.calcolo 10,50
    {
        echo "calcolo 2"
        tail -n +2 edited.calcolo
        echo 'info attivita "Albergo Centrale"'
        for field in indirizzo committente; do echo "info $field \"\""; done
        echo 'info locale "Deposito bagagli"'
        echo 'info tecnico "Ing. Anna Bianchi"'
        for field in albo luogo data note; do echo "info $field \"\""; done
        echo 'compartment name "Deposito"'
        echo 'compartment area "600"'
        echo 'compartment risk "II"'
        echo 'compartment source "valore"'
        echo 'compartment value "700"'
        echo 'compartment reason "rilievo"'
        echo 'compartment control "0"'
        echo 'compartment measures "7,9"'
        for figure in energy qf dq1 dq2 dn qfd class3 class2 wood; do
            echo "compartment $figure \"\""
        done
    } > deposito.calcolo
    run --riepilogo -o progetto alberghi.calcolo deposito.calcolo
    expect_status 1 "a summary of a file whose figures are not all written"
    expect_same "calcolo-report: deposito.calcolo: riporta cifre non coerenti con i dati: Classe del locale «10,50», ricalcolato «10,49»." \
        "$(cat err.txt)" "the disagreement told"
    pdftotext -layout progetto.pdf progetto.txt || fail "progetto.pdf is no PDF"
    while IFS='|' read -r pattern; do
        grep -Eq -- "$pattern" progetto.txt || fail "progetto.txt lacks /$pattern/"
    done << 'LINES'
^Riepilogo dei calcoli del carico d'incendio$
^ *Attività / progetto +Albergo Centrale$
^ *alberghi\.calcolo +340,00 +18,40 +10,49 +REI 15 +— +—$
^ *Deposito bagagli \(\*\) +340,00 +18,40 +10,50 +REI 15 +642,60 +60$
Ing\. Anna Bianchi
LINES
    run --riepilogo alberghi.calcolo
    expect_status 2 "a summary with no -o"
    ;;
*)
    echo "unknown part $part"
    exit 2
    ;;
esac

[ "$failures" = 0 ] && echo "calcolo-report $part: all held"
[ "$failures" = 0 ]
