<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Diagnosis</name>
    <message>
        <source>1 decimal place</source>
        <translation>1 Nachkommastelle</translation>
    </message>
    <message>
        <source>%1 decimal places</source>
        <translation>%1 Nachkommastellen</translation>
    </message>
    <message>
        <source>results are asked for as reduced fractions</source>
        <translation>verlangt sind vollständig gekürzte Brüche</translation>
    </message>
    <message>
        <source>whole numbers are asked for without decimals or fractions</source>
        <translation>verlangt sind ganze Zahlen ohne Komma und Bruchstrich</translation>
    </message>
    <message>
        <source>results are asked for as decimals rounded to 3 places, with &quot;%1&quot; as separator</source>
        <translation>verlangt sind auf 3 Nachkommastellen gerundete Dezimalzahlen mit „%1“ als Trennzeichen</translation>
    </message>
    <message>
        <source>results are asked for as decimals, with &quot;%1&quot; as separator</source>
        <translation>verlangt sind Dezimalzahlen mit „%1“ als Trennzeichen</translation>
    </message>
    <message>
        <source>a blank before it</source>
        <translation>ein Leerzeichen davor</translation>
    </message>
    <message>
        <source>%1 blanks before it</source>
        <translation>%1 Leerzeichen davor</translation>
    </message>
    <message>
        <source>a blank after it</source>
        <translation>ein Leerzeichen dahinter</translation>
    </message>
    <message>
        <source>%1 blanks after it</source>
        <translation>%1 Leerzeichen dahinter</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 is right in value, but the box takes the value alone: %2.</source>
        <translation>%1 hat den richtigen Wert, aber ins Feld gehört nur der Wert: %2.</translation>
    </message>
    <message>
        <source>the box takes the value alone</source>
        <translation>ins Feld gehört nur der Wert</translation>
    </message>
    <message>
        <source>%1 is right, but %2 holds %3.</source>
        <translation>%1 ist richtig, aber %2 enthält %3.</translation>
    </message>
    <message>
        <source>the box takes the value without blanks</source>
        <translation>ins Feld gehört der Wert ohne Leerzeichen</translation>
    </message>
    <message>
        <source>%1 is not reduced: it is %2.</source>
        <translation>%1 ist nicht vollständig gekürzt: gekürzt ist es %2.</translation>
    </message>
    <message>
        <source>%1 is right in value, but results are asked for as reduced fractions: %2.</source>
        <translation>%1 hat den richtigen Wert, aber verlangt sind vollständig gekürzte Brüche: %2.</translation>
    </message>
    <message>
        <source>%1 is written with &quot;%2&quot;, but the decimal separator here is &quot;%3&quot;: %4.</source>
        <translation>%1 ist mit „%2“ geschrieben, aber das Dezimaltrennzeichen ist hier „%3“: %4.</translation>
    </message>
    <message>
        <source>%1 is right in value, but it is written %2.</source>
        <translation>%1 hat den richtigen Wert, aber geschrieben wird es %2.</translation>
    </message>
    <message>
        <source>%1 is right in value, but %2: %3.</source>
        <translation>%1 hat den richtigen Wert, aber %2: %3.</translation>
    </message>
    <message>
        <source>%1 is %2 cut off after %3, but results are asked for as reduced fractions: %4.</source>
        <translation>%1 ist %2 nach %3 abgeschnitten, aber verlangt sind vollständig gekürzte Brüche: %4.</translation>
    </message>
    <message>
        <source>%1 is %2 rounded to %3, but results are asked for as reduced fractions: %4.</source>
        <translation>%1 ist %2 auf %3 gerundet, aber verlangt sind vollständig gekürzte Brüche: %4.</translation>
    </message>
    <message>
        <source>%1 is cut off after %2; written in full it is %3.</source>
        <translation>%1 ist nach %2 abgeschnitten; vollständig geschrieben ist es %3.</translation>
    </message>
    <message>
        <source>%1 is cut off after 3 decimal places instead of rounded: %2.</source>
        <translation>%1 ist nach 3 Nachkommastellen abgeschnitten statt gerundet: %2.</translation>
    </message>
    <message>
        <source>%1 is cut off after %2, where results are rounded to 3 places: %3.</source>
        <translation>%1 ist nach %2 abgeschnitten, wo doch Ergebnisse auf 3 Stellen gerundet werden: %3.</translation>
    </message>
    <message>
        <source>%1 is rounded to %2; the solution is exactly %3.</source>
        <translation>%1 ist auf %2 gerundet; die Lösung ist genau %3.</translation>
    </message>
    <message>
        <source>%1 is rounded to %2, where results are rounded to 3 places: %3.</source>
        <translation>%1 ist auf %2 gerundet, wo doch Ergebnisse auf 3 Stellen gerundet werden: %3.</translation>
    </message>
    <message>
        <source>but there %1, so %2 are not defined.</source>
        <translation>aber dort ist %1, also sind %2 nicht definiert.</translation>
    </message>
    <message>
        <source>but there %1, so %2 is not defined.</source>
        <translation>aber dort ist %1, also ist %2 nicht definiert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>„%1“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>x = %1 is the root of the equation without logarithms, %2</source>
        <translation>x = %1 ist die Lösung der Gleichung ohne Logarithmen, %2</translation>
    </message>
    <message>
        <source>x = %1 solves %2, %3</source>
        <translation>x = %1 löst %2, %3</translation>
    </message>
    <message>
        <source>x = %1 rounds a root of %2, %3</source>
        <translation>x = %1 ist eine gerundete Lösung von %2, %3</translation>
    </message>
    <message>
        <source>x = %1 has the sign flipped: the solution is x = %2.</source>
        <translation>x = %1 hat das falsche Vorzeichen: die Lösung ist x = %2.</translation>
    </message>
    <message>
        <source>x = %1 has the sign flipped: one of the solutions is x = %2.</source>
        <translation>x = %1 hat das falsche Vorzeichen: eine der Lösungen ist x = %2.</translation>
    </message>
    <message>
        <source>x = %1 is not a solution, and none of the usual slips leads to it; the worked solution shows each step.</source>
        <translation>x = %1 ist keine Lösung, und keiner der üblichen Fehler führt darauf; der Lösungsweg zeigt jeden Schritt.</translation>
    </message>
    <message>
        <source>There is no solution: x = %1 is the only candidate, %2</source>
        <translation>Es gibt keine Lösung: x = %1 ist der einzige Kandidat, %2</translation>
    </message>
    <message>
        <source>There is no solution: %1 gives x = %2, %3</source>
        <translation>Es gibt keine Lösung: %1 ergibt x = %2, %3</translation>
    </message>
    <message>
        <source>There is no solution: %1 gives x = %2 and x = %3, but %4 and %5, so neither lies inside the domain.</source>
        <translation>Es gibt keine Lösung: %1 ergibt x = %2 und x = %3, aber %4 und %5, also liegt keine von beiden in der Definitionsmenge.</translation>
    </message>
    <message>
        <source>There are two solutions, x = %1 and x = %2: they round the roots of %3, and every argument is positive at each.</source>
        <translation>Es gibt zwei Lösungen, x = %1 und x = %2: sie sind die gerundeten Lösungen von %3, und an beiden ist jeder Numerus positiv.</translation>
    </message>
    <message>
        <source>There are two solutions, x = %1 and x = %2: both solve %3, and every argument is positive at each.</source>
        <translation>Es gibt zwei Lösungen, x = %1 und x = %2: beide lösen %3, und an beiden ist jeder Numerus positiv.</translation>
    </message>
    <message>
        <source>there %1 is positive.</source>
        <translation>dort ist %1 positiv.</translation>
    </message>
    <message>
        <source>there %1 are positive.</source>
        <translation>dort sind %1 positiv.</translation>
    </message>
    <message>
        <source>There is a solution, x = %1: %2</source>
        <translation>Es gibt eine Lösung, x = %1: %2</translation>
    </message>
    <message>
        <source>There is a solution, x = %1: it rounds the root of %2, and %3</source>
        <translation>Es gibt eine Lösung, x = %1: sie ist die gerundete Lösung von %2, und %3</translation>
    </message>
    <message>
        <source>There is a solution, x = %1: it solves %2, and %3</source>
        <translation>Es gibt eine Lösung, x = %1: sie löst %2, und %3</translation>
    </message>
    <message>
        <source>the box</source>
        <translation>das Feld</translation>
    </message>
    <message>
        <source>the first box</source>
        <translation>das erste Feld</translation>
    </message>
    <message>
        <source>the second box</source>
        <translation>das zweite Feld</translation>
    </message>
    <message>
        <source>This equation has no usable solution.</source>
        <translation>Diese Gleichung hat keine brauchbare Lösung.</translation>
    </message>
    <message>
        <source>No answer was chosen: one solution, two solutions or no solution.</source>
        <translation>Keine Antwort gewählt: eine Lösung, zwei Lösungen oder keine Lösung.</translation>
    </message>
    <message>
        <source>The answer box was left empty.</source>
        <translation>Das Antwortfeld blieb leer.</translation>
    </message>
    <message>
        <source>Both answer boxes were left empty.</source>
        <translation>Beide Antwortfelder blieben leer.</translation>
    </message>
    <message>
        <source>Right values, written in another form: %1, here %2.</source>
        <translation>Richtige Werte, in anderer Form geschrieben: %1, hier %2.</translation>
    </message>
    <message>
        <source>Right value, written in another form: %1, here %2.</source>
        <translation>Richtiger Wert, in anderer Form geschrieben: %1, hier %2.</translation>
    </message>
    <message>
        <source>The values are right, but two values in one box are written with a semicolon and a blank between them: %1.</source>
        <translation>Die Werte sind richtig, aber zwei Werte in einem Feld werden durch Semikolon und Leerzeichen getrennt: %1.</translation>
    </message>
    <message>
        <source>%1 is one solution; the other, %2, lies inside the domain too.</source>
        <translation>%1 ist eine Lösung; die andere, %2, liegt ebenfalls in der Definitionsmenge.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 is the only solution, but two were claimed with one box left empty.</source>
        <translation>%1 ist die einzige Lösung, aber es wurden zwei angekreuzt und ein Feld blieb leer.</translation>
    </message>
    <message>
        <source>%1 is the only solution, given twice.</source>
        <translation>%1 ist die einzige Lösung, zweimal angegeben.</translation>
    </message>
    <message>
        <source>%1 is given twice; the other solution, %2, lies inside the domain too.</source>
        <translation>%1 ist zweimal angegeben; die andere Lösung, %2, liegt ebenfalls in der Definitionsmenge.</translation>
    </message>
    <message>
        <source>%1 is the only solution.</source>
        <translation>%1 ist die einzige Lösung.</translation>
    </message>
    <message>
        <source>There are two solutions, %1 and %2.</source>
        <translation>Es gibt zwei Lösungen, %1 und %2.</translation>
    </message>
    <message>
        <source>%1 is right, but the other value is not. %2</source>
        <translation>%1 ist richtig, der andere Wert aber nicht. %2</translation>
    </message>
    <message>
        <source>x = %1 solves %2</source>
        <translation>x = %1 löst %2</translation>
    </message>
    <message>
        <source>x = %1 rounds a root of %2</source>
        <translation>x = %1 ist eine gerundete Lösung von %2</translation>
    </message>
    <message>
        <source>%1, as if %2(A) = %3 meant A = %4. But %2(A) = %3 means A = %5 = %6.</source>
        <translation>%1, als ob %2(A) = %3 hieße A = %4. Aber %2(A) = %3 heißt A = %5 = %6.</translation>
    </message>
    <message>
        <source>%1, as if %2(A) + %2(B) were %2(A + B). But a sum of logarithms is the logarithm of the product: %2(A) + %2(B) = %2(A·B).</source>
        <translation>%1, als wäre %2(A) + %2(B) gleich %2(A + B). Aber eine Summe von Logarithmen ist der Logarithmus des Produkts: %2(A) + %2(B) = %2(A·B).</translation>
    </message>
    <message>
        <source>%1, as if %2(A) - %2(B) were %2(A - B). But a difference of logarithms is the logarithm of the quotient: %2(A) - %2(B) = %2(A / B).</source>
        <translation>%1, als wäre %2(A) - %2(B) gleich %2(A - B). Aber eine Differenz von Logarithmen ist der Logarithmus des Quotienten: %2(A) - %2(B) = %2(A / B).</translation>
    </message>
    <message>
        <source>There is a solution, x = %1, and every argument is positive there.</source>
        <translation>Es gibt eine Lösung, x = %1, und dort ist jeder Numerus positiv.</translation>
    </message>
    <message>
        <source>%1 at x = %2</source>
        <translation>%1 bei x = %2</translation>
    </message>
    <message>
        <source>x = %1 takes %2(A) = %3 to mean A = %4. But %2(A) = %3 means A = %5 = %6.</source>
        <translation>x = %1 liest %2(A) = %3 als A = %4. Aber %2(A) = %3 heißt A = %5 = %6.</translation>
    </message>
    <message>
        <source>x = %1 is not a solution, and none of the usual slips leads to it.</source>
        <translation>x = %1 ist keine Lösung, und keiner der üblichen Fehler führt darauf.</translation>
    </message>
    <message>
        <source>There is a solution, x = %1: it rounds a root of %2, and %3</source>
        <translation>Es gibt eine Lösung, x = %1: sie ist eine gerundete Lösung von %2, und %3</translation>
    </message>
    <message>
        <source>x = %1 comes from clearing the fraction instead of cancelling it, %2</source>
        <translation>x = %1 entsteht, wenn man den Bruch mit dem Nenner multipliziert, statt ihn zu kürzen, %2</translation>
    </message>
    <message>
        <source>x = %1 rounds a root that comes from clearing the fraction instead of cancelling it, %2</source>
        <translation>x = %1 ist eine gerundete Lösung, die entsteht, wenn man den Bruch mit dem Nenner multipliziert, statt ihn zu kürzen, %2</translation>
    </message>
    <message>
        <source>There is no solution: the two logarithms cancel, so the equation says 0 = %1, which no x satisfies.</source>
        <translation>Es gibt keine Lösung: Die beiden Logarithmen heben sich auf, also besagt die Gleichung 0 = %1, und das erfüllt kein x.</translation>
    </message>
    <message>
        <source>two values in one box are written with a semicolon and a blank between them</source>
        <translation>zwei Werte in einem Feld werden durch Semikolon und Leerzeichen getrennt</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Every argument is a positive number, so each logarithm is defined.</source>
        <translation>Jeder Numerus ist eine positive Zahl, also ist jeder Logarithmus definiert.</translation>
    </message>
    <message>
        <source>Each argument must be positive: %1. Check which x satisfies both.</source>
        <translation>Jeder Numerus muss positiv sein: %1. Prüfe, welches x beide Bedingungen erfüllt.</translation>
    </message>
    <message>
        <source>Each argument must be positive: %1. Check which x satisfies them all.</source>
        <translation>Jeder Numerus muss positiv sein: %1. Prüfe, welches x alle Bedingungen erfüllt.</translation>
    </message>
    <message>
        <source>The argument must be positive: %1.</source>
        <translation>Der Numerus muss positiv sein: %1.</translation>
    </message>
    <message>
        <source>The argument must be positive: %1, that is %2.</source>
        <translation>Der Numerus muss positiv sein: %1, also %2.</translation>
    </message>
    <message>
        <source>Each argument must be positive: %1, so %2.</source>
        <translation>Jeder Numerus muss positiv sein: %1, also %2.</translation>
    </message>
    <message>
        <source>Reduced equation: %1. It has no usable solution: %2.</source>
        <translation>Gleichung ohne Logarithmen: %1. Sie hat keine brauchbare Lösung: %2.</translation>
    </message>
    <message>
        <source>Reduced equation: %1. Its root before the domain check: %2. No x makes every argument positive.</source>
        <translation>Gleichung ohne Logarithmen: %1. Ihre Lösung vor der Probe mit der Definitionsmenge: %2. Kein x macht jeden Numerus positiv.</translation>
    </message>
    <message>
        <source>Reduced equation: %1. Its root before the domain check: %2.</source>
        <translation>Gleichung ohne Logarithmen: %1. Ihre Lösung vor der Probe mit der Definitionsmenge: %2.</translation>
    </message>
    <message>
        <source>Reduced equation: %1. Its roots before the domain check: %2. No x makes every argument positive.</source>
        <translation>Gleichung ohne Logarithmen: %1. Ihre Lösungen vor der Probe mit der Definitionsmenge: %2. Kein x macht jeden Numerus positiv.</translation>
    </message>
    <message>
        <source>Reduced equation: %1. Its roots before the domain check: %2.</source>
        <translation>Gleichung ohne Logarithmen: %1. Ihre Lösungen vor der Probe mit der Definitionsmenge: %2.</translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>invalid --separator &quot;%1&quot;: pdflatex&apos;s own fonts cannot draw it</source>
        <translation>ungültiges --separator „%1“: die Schriften von pdflatex können es nicht darstellen</translation>
    </message>
    <message>
        <source>Learner %1 of %2, class seed %3</source>
        <translation>Schüler %1 von %2, Klassen-Startwert %3</translation>
    </message>
    <message>
        <source>Write each solution as a decimal rounded to three places, such as %1.</source>
        <translation>Schreibe jede Lösung als auf drei Nachkommastellen gerundete Dezimalzahl, etwa %1.</translation>
    </message>
    <message>
        <source>Two solutions go smaller first; write %1 in a box that no solution fills.</source>
        <translation>Bei zwei Lösungen kommt die kleinere zuerst; schreibe %1 in ein Feld, das keine Lösung füllt.</translation>
    </message>
    <message>
        <source>Prints a worksheet of logarithm equations with its answer key, with --pdf writes it as an A4 PDF, with --latex as a LaTeX document, with --moodle or --stack as questions for Moodle, or with --tsv prints one line per equation: the equation, a tab, the solution. A FILE of &quot;-&quot; is the standard output.</source>
        <translation>Druckt ein Arbeitsblatt mit logarithmischen Gleichungen und seinen Lösungen, schreibt es mit --pdf als A4-PDF, mit --latex als LaTeX-Dokument, mit --moodle oder --stack als Fragen für Moodle, oder druckt mit --tsv eine Zeile je Gleichung: die Gleichung, ein Tabulator, die Lösung. Eine DATEI „-“ ist die Standardausgabe.</translation>
    </message>
    <message>
        <source>The worksheet as a LaTeX document of the exam class in FILE, each equation with its solution; \printanswers shows them.</source>
        <translation>Das Arbeitsblatt als LaTeX-Dokument der Klasse exam in DATEI, jede Gleichung mit ihrer Lösung; \printanswers zeigt sie.</translation>
    </message>
    <message>
        <source>The equations as a Moodle XML question bank in FILE: one Cloze question each, with its worked solution and hints.</source>
        <translation>Die Gleichungen als Moodle-XML-Fragensammlung in DATEI: je eine Lückentext-Frage mit Lösungsweg und Tipps.</translation>
    </message>
    <message>
        <source>The equations as STACK questions in Moodle XML in FILE, each answer checked as a set.</source>
        <translation>Die Gleichungen als STACK-Fragen in Moodle-XML in DATEI, jede Antwort als Menge geprüft.</translation>
    </message>
    <message>
        <source>--%1 and --%2 cannot be used together</source>
        <translation>--%1 und --%2 gehen nicht zusammen</translation>
    </message>
    <message>
        <source>cannot write --%1 &quot;%2&quot;: %3</source>
        <translation>kann --%1 „%2“ nicht schreiben: %3</translation>
    </message>
    <message>
        <source>no file name given</source>
        <translation>kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>%1, not a regular file</source>
        <translation>%1, keine reguläre Datei</translation>
    </message>
    <message>
        <source>Learner %1 of %2, seed %3</source>
        <translation>Schüler %1 von %2, Startwert %3</translation>
    </message>
    <message>
        <source>%1, continued</source>
        <translation>%1, Fortsetzung</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Tarnello worksheet</source>
        <translation>Tarnello-Arbeitsblatt</translation>
    </message>
    <message>
        <source>pdflatex prints it with each solution. Without the line \printanswers each solution leaves room to work instead: the learners&apos; sheets.</source>
        <translation>pdflatex druckt es mit jeder Lösung. Ohne die Zeile \printanswers lässt jede Lösung stattdessen Platz zum Rechnen: die Blätter der Schüler.</translation>
    </message>
    <message>
        <source>Tarnello worksheet, seed %1</source>
        <translation>Tarnello-Arbeitsblatt, Startwert %1</translation>
    </message>
    <message>
        <source>level %1, seed %2</source>
        <translation>Stufe %1, Startwert %2</translation>
    </message>
    <message>
        <source>Write each solution as a whole number or a reduced fraction, such as 3/4.</source>
        <translation>Schreibe jede Lösung als ganze Zahl oder vollständig gekürzten Bruch, etwa 3/4.</translation>
    </message>
    <message>
        <source>Solve: %1</source>
        <translation>Löse: %1</translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <source>equal arguments</source>
        <translation>gleiche Numeri</translation>
    </message>
    <message>
        <source>logarithm = number</source>
        <translation>Logarithmus = Zahl</translation>
    </message>
    <message>
        <source>three logarithms</source>
        <translation>drei Logarithmen</translation>
    </message>
    <message>
        <source>sum or difference = number</source>
        <translation>Summe oder Differenz = Zahl</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>one solution</source>
        <translation>eine Lösung</translation>
    </message>
    <message>
        <source>two solutions</source>
        <translation>zwei Lösungen</translation>
    </message>
    <message>
        <source>no solution</source>
        <translation>keine Lösung</translation>
    </message>
    <message>
        <source>The equation has %1.</source>
        <translation>Die Gleichung hat %1.</translation>
    </message>
    <message>
        <source>Type the set of solutions, such as {-1, 2}, or {} when there is none:</source>
        <translation>Gib die Lösungsmenge ein, etwa {-1, 2}, oder {}, wenn es keine gibt:</translation>
    </message>
    <message>
        <source>Correct answer, well done.</source>
        <translation>Richtige Antwort, gut gemacht.</translation>
    </message>
    <message>
        <source>Your answer is partially correct.</source>
        <translation>Deine Antwort ist teilweise richtig.</translation>
    </message>
    <message>
        <source>Incorrect answer.</source>
        <translation>Falsche Antwort.</translation>
    </message>
    <message>
        <source>invalid --%1 &quot;%2&quot;: expected %3</source>
        <translation>ungültiges --%1 „%2“: erwartet wird %3</translation>
    </message>
    <message>
        <source>Elementary (1), Simple (2) or Intermediate (3); default 3.</source>
        <translation>Grundstufe (1), Einfach (2) oder Mittelstufe (3); Vorgabe 3.</translation>
    </message>
    <message>
        <source>Number of equations, 1 to 2147483647; default 10.</source>
        <translation>Anzahl der Gleichungen, 1 bis 2147483647; Vorgabe 10.</translation>
    </message>
    <message>
        <source>Seed of the series, 0 to 4294967295; default the clock. The same seed gives the same sheet.</source>
        <translation>Startwert der Serie, 0 bis 4294967295; Vorgabe die Uhr. Derselbe Startwert ergibt dasselbe Blatt.</translation>
    </message>
    <message>
        <source>Results as decimals instead of reduced fractions.</source>
        <translation>Ergebnisse als Dezimalzahlen statt als gekürzte Brüche.</translation>
    </message>
    <message>
        <source>Decimal separator, one character; default that of the regional settings.</source>
        <translation>Dezimaltrennzeichen, ein Zeichen; Vorgabe das der Regionaleinstellungen.</translation>
    </message>
    <message>
        <source>Language of the sheet: en, de, es or fr; default that of the desktop. Its decimal separator goes with it.</source>
        <translation>Sprache des Blatts: en, de, es oder fr; Vorgabe die des Desktops. Ihr Dezimaltrennzeichen kommt mit.</translation>
    </message>
    <message>
        <source>One line per equation: equation, tab, solution.</source>
        <translation>Eine Zeile je Gleichung: Gleichung, Tabulator, Lösung.</translation>
    </message>
    <message>
        <source>The worksheet as an A4 PDF in FILE: the equations with room to work, then the answer key on a page of its own. Not with --tsv.</source>
        <translation>Das Arbeitsblatt als A4-PDF in DATEI: die Gleichungen mit Platz zum Rechnen, dann die Lösungen auf einer eigenen Seite. Nicht mit --tsv.</translation>
    </message>
    <message>
        <source>The answer key shows each equation&apos;s worked solution; with --tsv each step follows as one more field.</source>
        <translation>Die Lösungen zeigen den Lösungsweg jeder Gleichung; mit --tsv folgt jeder Schritt als weiteres Feld.</translation>
    </message>
    <message>
        <source>A class: N sheets, 1 to 500, drawn from the seed, each naming the seed that prints it again alone, then one answer key for all. Not with --tsv.</source>
        <translation>Eine Klasse: N Blätter, 1 bis 500, aus dem Startwert gezogen, jedes mit dem Startwert, der es allein wieder druckt, dann ein Lösungsblatt für alle. Nicht mit --tsv.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Befehlszeilenoptionen.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>1, 2 or 3</source>
        <translation>1, 2 oder 3</translation>
    </message>
    <message>
        <source>a whole number from 1 to 2147483647</source>
        <translation>eine ganze Zahl von 1 bis 2147483647</translation>
    </message>
    <message>
        <source>a whole number from 0 to 4294967295</source>
        <translation>eine ganze Zahl von 0 bis 4294967295</translation>
    </message>
    <message>
        <source>en, de, es or fr</source>
        <translation>en, de, es oder fr</translation>
    </message>
    <message>
        <source>one visible character other than a letter, a digit, a blank, &quot;-&quot;, &quot;+&quot;, &quot;/&quot; or &quot;;&quot;</source>
        <translation>ein sichtbares Zeichen außer einem Buchstaben, einer Ziffer, einem Leerzeichen, „-“, „+“, „/“ oder „;“</translation>
    </message>
    <message>
        <source>a whole number from 1 to 500</source>
        <translation>eine ganze Zahl von 1 bis 500</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>eine FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>eine Spezialdatei</translation>
    </message>
    <message>
        <source>Tarnello worksheet · seed %1</source>
        <translation>Tarnello-Arbeitsblatt · Startwert %1</translation>
    </message>
    <message>
        <source>Tarnello worksheet · seed %1 · learner %2 of %3</source>
        <translation>Tarnello-Arbeitsblatt · Startwert %1 · Schüler %2 von %3</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>Tarnello answer key · class seed %1</source>
        <translation>Tarnello-Lösungen · Klassen-Startwert %1</translation>
    </message>
    <message>
        <source>Answer key, class seed %1</source>
        <translation>Lösungen, Klassen-Startwert %1</translation>
    </message>
    <message>
        <source>font &quot;%1&quot; not found</source>
        <translation>Schrift „%1“ nicht gefunden</translation>
    </message>
    <message>
        <source>invalid --separator &quot;%1&quot;: the font &quot;%2&quot; of the PDF cannot draw it</source>
        <translation>ungültiges --separator „%1“: die Schrift „%2“ des PDF kann es nicht darstellen</translation>
    </message>
    <message>
        <source>Tarnello worksheets of a class, class seed %1</source>
        <translation>Tarnello-Arbeitsblätter einer Klasse, Klassen-Startwert %1</translation>
    </message>
    <message>
        <source>Elementary</source>
        <translation>Grundstufe</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Mittelstufe</translation>
    </message>
    <message>
        <source>1 equation</source>
        <translation>1 Gleichung</translation>
    </message>
    <message>
        <source>%1 equations</source>
        <translation>%1 Gleichungen</translation>
    </message>
    <message>
        <source>decimals with &quot;%1&quot;</source>
        <translation>Dezimalzahlen mit „%1“</translation>
    </message>
    <message>
        <source>fractions</source>
        <translation>Brüche</translation>
    </message>
    <message>
        <source>level %1 (%2), %3, results as %4, seed %5</source>
        <translation>Stufe %1 (%2), %3, Ergebnisse als %4, Startwert %5</translation>
    </message>
    <message>
        <source>cannot write: %1</source>
        <translation>kann nicht schreiben: %1</translation>
    </message>
    <message>
        <source>Tarnello worksheet: %1</source>
        <translation>Tarnello-Arbeitsblatt: %1</translation>
    </message>
    <message>
        <source>%1, seed %2</source>
        <translation>%1, Startwert %2</translation>
    </message>
</context>
<context>
    <name>Solution</name>
    <message>
        <source>no solution</source>
        <translation>keine Lösung</translation>
    </message>
    <message>
        <source>x = %1</source>
        <translation>x = %1</translation>
    </message>
    <message>
        <source>x = %1 or x = %2</source>
        <translation>x = %1 oder x = %2</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>is not equal to</source>
        <translation>ungleich</translation>
    </message>
    <message>
        <source>is less than or equal to</source>
        <translation>kleiner oder gleich</translation>
    </message>
    <message>
        <source>is greater than or equal to</source>
        <translation>größer oder gleich</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>gleich</translation>
    </message>
    <message>
        <source>is less than</source>
        <translation>kleiner als</translation>
    </message>
    <message>
        <source>is greater than</source>
        <translation>größer als</translation>
    </message>
    <message>
        <source>plus or minus</source>
        <translation>plus minus</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>times</source>
        <translation>mal</translation>
    </message>
    <message>
        <source>the square root of</source>
        <translation>die Wurzel aus</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>one</source>
        <translation>eins</translation>
    </message>
    <message>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sechs</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sieben</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>acht</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>neun</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>zehn</translation>
    </message>
    <message>
        <source>eleven</source>
        <translation>elf</translation>
    </message>
    <message>
        <source>twelve</source>
        <translation>zwölf</translation>
    </message>
    <message>
        <source>thirteen</source>
        <translation>dreizehn</translation>
    </message>
    <message>
        <source>fourteen</source>
        <translation>vierzehn</translation>
    </message>
    <message>
        <source>fifteen</source>
        <translation>fünfzehn</translation>
    </message>
    <message>
        <source>sixteen</source>
        <translation>sechzehn</translation>
    </message>
    <message>
        <source>seventeen</source>
        <translation>siebzehn</translation>
    </message>
    <message>
        <source>eighteen</source>
        <translation>achtzehn</translation>
    </message>
    <message>
        <source>nineteen</source>
        <translation>neunzehn</translation>
    </message>
    <message>
        <source>twenty</source>
        <translation>zwanzig</translation>
    </message>
    <message>
        <source>one half</source>
        <translation>ein halb</translation>
    </message>
    <message>
        <source>%1 halves</source>
        <translation>%1 halbe</translation>
    </message>
    <message>
        <source>one third</source>
        <translation>ein Drittel</translation>
    </message>
    <message>
        <source>%1 thirds</source>
        <translation>%1 Drittel</translation>
    </message>
    <message>
        <source>one quarter</source>
        <translation>ein Viertel</translation>
    </message>
    <message>
        <source>%1 quarters</source>
        <translation>%1 Viertel</translation>
    </message>
    <message>
        <source>one fifth</source>
        <translation>ein Fünftel</translation>
    </message>
    <message>
        <source>%1 fifths</source>
        <translation>%1 Fünftel</translation>
    </message>
    <message>
        <source>one sixth</source>
        <translation>ein Sechstel</translation>
    </message>
    <message>
        <source>%1 sixths</source>
        <translation>%1 Sechstel</translation>
    </message>
    <message>
        <source>one seventh</source>
        <translation>ein Siebtel</translation>
    </message>
    <message>
        <source>%1 sevenths</source>
        <translation>%1 Siebtel</translation>
    </message>
    <message>
        <source>one eighth</source>
        <translation>ein Achtel</translation>
    </message>
    <message>
        <source>%1 eighths</source>
        <translation>%1 Achtel</translation>
    </message>
    <message>
        <source>one ninth</source>
        <translation>ein Neuntel</translation>
    </message>
    <message>
        <source>%1 ninths</source>
        <translation>%1 Neuntel</translation>
    </message>
    <message>
        <source>one tenth</source>
        <translation>ein Zehntel</translation>
    </message>
    <message>
        <source>%1 tenths</source>
        <translation>%1 Zehntel</translation>
    </message>
    <message>
        <source>%1 over %2</source>
        <translation>%1 durch %2</translation>
    </message>
    <message>
        <source>%1 comma %2</source>
        <translation>%1 Komma %2</translation>
    </message>
    <message>
        <source>%1 point %2</source>
        <translation>%1 Punkt %2</translation>
    </message>
    <message>
        <source>open bracket</source>
        <translation>Klammer auf</translation>
    </message>
    <message>
        <source>close bracket</source>
        <translation>Klammer zu</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>geteilt durch</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oder</translation>
    </message>
    <message>
        <source>log base %1</source>
        <translation>Logarithmus zur Basis %1</translation>
    </message>
    <message>
        <source>log base %1 of %2</source>
        <translation>Logarithmus zur Basis %1 von %2</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>hoch zwei</translation>
    </message>
    <message>
        <source>cubed</source>
        <translation>hoch drei</translation>
    </message>
    <message>
        <source>to the power %1</source>
        <translation>hoch %1</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>%1 (written %2)</source>
        <translation>%1 (geschrieben %2)</translation>
    </message>
    <message>
        <source>Root: %1</source>
        <translation>Lösung: %1</translation>
    </message>
    <message>
        <source>Roots: %1 and %2</source>
        <translation>Lösungen: %1 und %2</translation>
    </message>
    <message>
        <source>%1; kept</source>
        <translation>%1; bleibt</translation>
    </message>
    <message>
        <source>%1 is zero there</source>
        <translation>dort ist %1 null</translation>
    </message>
    <message>
        <source>%1 are zero there</source>
        <translation>dort sind %1 null</translation>
    </message>
    <message>
        <source>%1 is negative there</source>
        <translation>dort ist %1 negativ</translation>
    </message>
    <message>
        <source>%1 are negative there</source>
        <translation>dort sind %1 negativ</translation>
    </message>
    <message>
        <source>%1; rejected, %2</source>
        <translation>%1; verworfen, %2</translation>
    </message>
    <message>
        <source>%1; rejected, %2; %3</source>
        <translation>%1; verworfen, %2; %3</translation>
    </message>
    <message>
        <source>Reduced equation: %1</source>
        <translation>Gleichung ohne Logarithmen: %1</translation>
    </message>
    <message>
        <source>It has no usable solution: %1</source>
        <translation>Sie hat keine brauchbare Lösung: %1</translation>
    </message>
    <message>
        <source>Solution: %1</source>
        <translation>Ergebnis: %1</translation>
    </message>
    <message>
        <source>%1; times -1: %2</source>
        <translation>%1; mal -1: %2</translation>
    </message>
    <message>
        <source>%1; divided by %2: %3</source>
        <translation>%1; durch %2 geteilt: %3</translation>
    </message>
    <message>
        <source>%1(A) = %2 means A = %3 = %4</source>
        <translation>%1(A) = %2 heißt A = %3 = %4</translation>
    </message>
    <message>
        <source>A sum of logarithms is the logarithm of the product</source>
        <translation>Eine Summe von Logarithmen ist der Logarithmus des Produkts</translation>
    </message>
    <message>
        <source>A difference of logarithms is the logarithm of the quotient</source>
        <translation>Eine Differenz von Logarithmen ist der Logarithmus des Quotienten</translation>
    </message>
    <message>
        <source>%1; multiplied out: %2</source>
        <translation>%1; ausmultipliziert: %2</translation>
    </message>
    <message>
        <source>%1; cleared of the fraction: %2</source>
        <translation>%1; mit dem Nenner multipliziert: %2</translation>
    </message>
    <message>
        <source>Equal logarithms of one base have equal arguments</source>
        <translation>Gleiche Logarithmen zur selben Basis haben gleiche Numeri</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1, und %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The two logarithms cancel: %1 - %1 = 0 = %2, so %3</source>
        <translation>Die beiden Logarithmen heben sich auf: %1 - %1 = 0 = %2, also %3</translation>
    </message>
    <message>
        <source>%1: %2; where x ≠ 0, %3 = %4: %5</source>
        <translation>%1: %2; für x ≠ 0 ist %3 = %4: %5</translation>
    </message>
    <message>
        <source>No x satisfies 0 = %1</source>
        <translation>Kein x erfüllt 0 = %1</translation>
    </message>
    <message>
        <source>The two logarithms cancel: %1 - %1 = 0, so the equation says 0 = %2</source>
        <translation>Die beiden Logarithmen heben sich auf: %1 - %1 = 0, also besagt die Gleichung 0 = %2</translation>
    </message>
</context>
<context>
    <name>TErrorDialog</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>TExport</name>
    <message>
        <source>History not exported: the disk is full; %1 is left as it was.</source>
        <translation>Verlauf nicht exportiert: der Datenträger ist voll; %1 bleibt, wie es war.</translation>
    </message>
    <message>
        <source>History not exported: %1 cannot be written (%2).</source>
        <translation>Verlauf nicht exportiert: %1 lässt sich nicht schreiben (%2).</translation>
    </message>
    <message>
        <source>History not exported: %1 is a symbolic link, and Tarnello writes no file through a link. Choose another name.</source>
        <translation>Verlauf nicht exportiert: %1 ist ein symbolischer Link, und Tarnello schreibt keine Datei über einen Link. Wähle einen anderen Namen.</translation>
    </message>
    <message>
        <source>History not exported: %1 is a folder.</source>
        <translation>Verlauf nicht exportiert: %1 ist ein Ordner.</translation>
    </message>
    <message>
        <source>History not exported: %1 is a pipe, a socket or a device, not a file.</source>
        <translation>Verlauf nicht exportiert: %1 ist eine Pipe, ein Socket oder ein Gerät, keine Datei.</translation>
    </message>
    <message>
        <source>History not exported: %1 is already there.</source>
        <translation>Verlauf nicht exportiert: %1 gibt es schon.</translation>
    </message>
    <message>
        <source>History not exported: %1 is damaged.</source>
        <translation>Verlauf nicht exportiert: %1 ist beschädigt.</translation>
    </message>
    <message>
        <source>History not exported: %1 cannot be read (%2).</source>
        <translation>Verlauf nicht exportiert: %1 lässt sich nicht lesen (%2).</translation>
    </message>
    <message>
        <source>History not exported: the folder %1 is not there.</source>
        <translation>Verlauf nicht exportiert: den Ordner %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>History not exported: no answer has been kept yet.</source>
        <translation>Verlauf nicht exportiert: es ist noch keine Antwort gespeichert.</translation>
    </message>
    <message>
        <source>History not exported: %1 is not a history file.</source>
        <translation>Verlauf nicht exportiert: %1 ist keine Verlaufsdatei.</translation>
    </message>
    <message>
        <source>History not exported: the SQLite driver of Qt is missing (Debian package libqt6sql6-sqlite).</source>
        <translation>Verlauf nicht exportiert: der SQLite-Treiber von Qt fehlt (Debian-Paket libqt6sql6-sqlite).</translation>
    </message>
    <message>
        <source>Exporting the history…</source>
        <translation>Verlauf wird exportiert…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export history</source>
        <translation>Verlauf exportieren</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Wird abgebrochen…</translation>
    </message>
    <message>
        <source>History not exported: %1 belongs to another program.</source>
        <translation>Verlauf nicht exportiert: %1 gehört einem anderen Programm.</translation>
    </message>
    <message>
        <source>%1 is damaged: the answers in its damaged part could not be read. The %2 that could are in the export.</source>
        <translation>%1 ist beschädigt: die Antworten im beschädigten Teil ließen sich nicht lesen. Die %2 lesbaren stehen im Export.</translation>
    </message>
</context>
<context>
    <name>TFHINTS</name>
    <message>
        <source>Hints</source>
        <translation>Tipps</translation>
    </message>
</context>
<context>
    <name>TFPROGRESS</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Success rate of each series</source>
        <translation>Erfolgsquote jeder Serie</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>&amp;Überblick</translation>
    </message>
    <message>
        <source>Where you are sure</source>
        <translation>Wo du sicher bist</translation>
    </message>
    <message>
        <source>Accuracy of each kind at each level</source>
        <translation>Trefferquote jeder Art auf jeder Stufe</translation>
    </message>
    <message>
        <source>Whether you are getting better</source>
        <translation>Ob du besser wirst</translation>
    </message>
    <message>
        <source>What you get wrong most</source>
        <translation>Was du am häufigsten falsch machst</translation>
    </message>
    <message>
        <source>The three mistakes made most often</source>
        <translation>Die drei häufigsten Fehler</translation>
    </message>
    <message>
        <source>P&amp;ractise these mistakes</source>
        <translation>Diese Fehler &amp;üben</translation>
    </message>
    <message>
        <source>Whether you have kept at it</source>
        <translation>Ob du drangeblieben bist</translation>
    </message>
    <message>
        <source>&amp;Series</source>
        <translation>&amp;Serien</translation>
    </message>
    <message>
        <source>Every finished series</source>
        <translation>Jede abgeschlossene Serie</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Begun</source>
        <translation>Begonnen</translation>
    </message>
    <message>
        <source>Equations</source>
        <translation>Gleichungen</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Mean of 5</source>
        <translation>Mittel aus 5</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>&amp;Mistakes</source>
        <translation>&amp;Fehler</translation>
    </message>
    <message>
        <source>Mistakes among the last wrong answers</source>
        <translation>Fehler unter den letzten falschen Antworten</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>In kinds</source>
        <translation>In Arten</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>&amp;Days</source>
        <translation>&amp;Tage</translation>
    </message>
    <message>
        <source>Series begun on each of the last days</source>
        <translation>Begonnene Serien an jedem der letzten Tage</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Series begun</source>
        <translation>Begonnene Serien</translation>
    </message>
</context>
<context>
    <name>TFREVIEW</name>
    <message>
        <source>Series review</source>
        <translation>Serie durchsehen</translation>
    </message>
    <message>
        <source>Equations of the series</source>
        <translation>Gleichungen der Serie</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Equation</source>
        <translation>Gleichung</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Deine Antwort</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Diagnosis of the chosen equation</source>
        <translation>Diagnose der gewählten Gleichung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>This series was practice of weak spots.</source>
        <translation>Diese Serie war ein Üben der Schwächen.</translation>
    </message>
</context>
<context>
    <name>TFTARNELLO</name>
    <message>
        <source>Ovasto</source>
        <translation>Ovasto</translation>
    </message>
    <message>
        <source>Logarithm Equations</source>
        <translation>Logarithmische Gleichungen</translation>
    </message>
    <message>
        <source>&amp;Number of equations</source>
        <translation>&amp;Anzahl Gleichungen</translation>
    </message>
    <message>
        <source>Number of equations</source>
        <translation>Anzahl der Gleichungen</translation>
    </message>
    <message>
        <source>Equation number</source>
        <translation>Nummer der Gleichung</translation>
    </message>
    <message>
        <source>Equation 0 / 0</source>
        <translation>Gleichung 0 / 0</translation>
    </message>
    <message>
        <source>Equation</source>
        <translation>Gleichung</translation>
    </message>
    <message>
        <source>Your solution to this equation ?</source>
        <translation>Deine Lösung dieser Gleichung?</translation>
    </message>
    <message>
        <source> One solution:</source>
        <translation> 1 Lösung:</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source> Two solutions:</source>
        <translation> 2 Lösungen:</translation>
    </message>
    <message>
        <source>First of two solutions</source>
        <translation>Erste von zwei Lösungen</translation>
    </message>
    <message>
        <source>Second of two solutions</source>
        <translation>Zweite von zwei Lösungen</translation>
    </message>
    <message>
        <source> No solution</source>
        <translation> Keine Lösung</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Results as reduced fractions!</source>
        <translation>Ergebnisse als gekürzte Brüche!</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Stufe</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>&amp;Ergebnisse</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Elementary</source>
        <translation>&amp;Grundstufe</translation>
    </message>
    <message>
        <source>&amp;Simple</source>
        <translation>&amp;Einfach</translation>
    </message>
    <message>
        <source>&amp;Intermediate</source>
        <translation>&amp;Mittelstufe</translation>
    </message>
    <message>
        <source>&amp;Fraction</source>
        <translation>&amp;Bruch</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>&amp;Dezimalzahl</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über Tarnello</translation>
    </message>
    <message>
        <source>&amp;Review series</source>
        <translation>Serie &amp;durchsehen</translation>
    </message>
    <message>
        <source>&amp;Worked solution</source>
        <translation>&amp;Lösungsweg</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>&amp;Fortschritt</translation>
    </message>
    <message>
        <source>&amp;Export history…</source>
        <translation>Verlauf &amp;exportieren…</translation>
    </message>
    <message>
        <source>&amp;Clear history…</source>
        <translation>Verlauf &amp;löschen…</translation>
    </message>
    <message>
        <source>Practice &amp;weak spots</source>
        <translation>Sch&amp;wächen üben</translation>
    </message>
    <message>
        <source>&amp;Keep history</source>
        <translation>&amp;Verlauf führen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>Auswertung</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
</context>
<context>
    <name>TFWORKED</name>
    <message>
        <source>Worked solution</source>
        <translation>Lösungsweg</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>THistory</name>
    <message>
        <source>History is not kept: %1 is damaged and cannot be moved aside.</source>
        <translation>Der Verlauf wird nicht gespeichert: %1 ist beschädigt und lässt sich nicht beiseitelegen.</translation>
    </message>
    <message>
        <source>History is not kept: the folder %1 is a symbolic link, and the history is kept only in a folder of its own.</source>
        <translation>Der Verlauf wird nicht gespeichert: der Ordner %1 ist ein symbolischer Link, und der Verlauf wird nur in einem eigenen Ordner gespeichert.</translation>
    </message>
    <message>
        <source>History is not kept: the folder %1 cannot be made.</source>
        <translation>Der Verlauf wird nicht gespeichert: der Ordner %1 lässt sich nicht anlegen.</translation>
    </message>
    <message>
        <source>History is not kept: %1 is a symbolic link; the history is never written through one.</source>
        <translation>Der Verlauf wird nicht gespeichert: %1 ist ein symbolischer Link; der Verlauf wird nie über einen solchen geschrieben.</translation>
    </message>
    <message>
        <source>History is not kept: %1 cannot be written; it is no file.</source>
        <translation>Der Verlauf wird nicht gespeichert: %1 lässt sich nicht schreiben; es ist keine Datei.</translation>
    </message>
    <message>
        <source>History is not kept: %1 belongs to another program and is left as it is.</source>
        <translation>Der Verlauf wird nicht gespeichert: %1 gehört einem anderen Programm und bleibt, wie es ist.</translation>
    </message>
    <message>
        <source>History: %1 is damaged.</source>
        <translation>Verlauf: %1 ist beschädigt.</translation>
    </message>
    <message>
        <source>History is not kept: %1 cannot be written.</source>
        <translation>Der Verlauf wird nicht gespeichert: %1 lässt sich nicht schreiben.</translation>
    </message>
    <message>
        <source>History is not kept: the SQLite driver of Qt is missing (Debian package libqt6sql6-sqlite).</source>
        <translation>Der Verlauf wird nicht gespeichert: der SQLite-Treiber von Qt fehlt (Debian-Paket libqt6sql6-sqlite).</translation>
    </message>
    <message>
        <source>History is not kept: %1 was written by a newer Tarnello; it is read, never written.</source>
        <translation>Der Verlauf wird nicht gespeichert: %1 stammt von einem neueren Tarnello; es wird gelesen, nie geschrieben.</translation>
    </message>
    <message>
        <source>History: the disk that holds %1 is full; this equation is not kept.</source>
        <translation>Verlauf: der Datenträger mit %1 ist voll; diese Gleichung wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>History: another program is holding the file; what is answered now is kept as soon as it lets go.</source>
        <translation>Verlauf: ein anderes Programm hält die Datei; was jetzt beantwortet wird, wird gespeichert, sobald es sie freigibt.</translation>
    </message>
    <message>
        <source>History: the disk is full; this equation is not kept.</source>
        <translation>Verlauf: der Datenträger ist voll; diese Gleichung wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>History: %1 could not be written (%2).</source>
        <translation>Verlauf: %1 ließ sich nicht schreiben (%2).</translation>
    </message>
    <message>
        <source>History: the answers are removed, but another program reading the history keeps them on the disk until it closes.</source>
        <translation>Verlauf: die Antworten sind entfernt, aber ein anderes Programm, das den Verlauf liest, hält sie auf dem Datenträger, bis es sich schließt.</translation>
    </message>
    <message>
        <source>History: the answers are removed, but %1 cannot be removed.</source>
        <translation>Verlauf: die Antworten sind entfernt, aber %1 lässt sich nicht entfernen.</translation>
    </message>
    <message>
        <source>History is not kept: the disk that holds %1 is full.</source>
        <translation>Der Verlauf wird nicht gespeichert: der Datenträger mit %1 ist voll.</translation>
    </message>
</context>
<context>
    <name>TfHints</name>
    <message>
        <source>Hints</source>
        <translation>Tipps</translation>
    </message>
</context>
<context>
    <name>TfProgress</name>
    <message>
        <source>Outside the domain</source>
        <translation>Außerhalb der Definitionsmenge</translation>
    </message>
    <message>
        <source>Every argument of a logarithm must be positive: check each root in the equation as it was given.</source>
        <translation>Jeder Numerus eines Logarithmus muss positiv sein: prüfe jede Lösung in der Gleichung, wie sie gegeben war.</translation>
    </message>
    <message>
        <source>A solution left out</source>
        <translation>Eine Lösung vergessen</translation>
    </message>
    <message>
        <source>A quadratic can have two roots: give each one that lies in the domain.</source>
        <translation>Eine quadratische Gleichung kann zwei Lösungen haben: gib jede an, die in der Definitionsmenge liegt.</translation>
    </message>
    <message>
        <source>A value too many</source>
        <translation>Ein Wert zu viel</translation>
    </message>
    <message>
        <source>Keep only the roots that lie in the domain; the others are no solution.</source>
        <translation>Behalte nur die Lösungen, die in der Definitionsmenge liegen; die anderen sind keine Lösung.</translation>
    </message>
    <message>
        <source>A wrong value beside a right one</source>
        <translation>Ein falscher Wert neben einem richtigen</translation>
    </message>
    <message>
        <source>Put each value back into the equation before you answer with it.</source>
        <translation>Setze jeden Wert in die Gleichung ein, bevor du ihn als Antwort gibst.</translation>
    </message>
    <message>
        <source>&quot;No solution&quot; too early</source>
        <translation>„Keine Lösung“ zu früh</translation>
    </message>
    <message>
        <source>Solve the equation first: say no solution only when no root lies in the domain.</source>
        <translation>Löse erst die Gleichung: sag „keine Lösung“ nur, wenn keine Lösung in der Definitionsmenge liegt.</translation>
    </message>
    <message>
        <source>Roots the domain rules out</source>
        <translation>Lösungen außerhalb der Definitionsmenge</translation>
    </message>
    <message>
        <source>When the domain rules out every root, the answer is no solution.</source>
        <translation>Liegt keine Lösung in der Definitionsmenge, ist die Antwort „keine Lösung“.</translation>
    </message>
    <message>
        <source>Sum of logarithms</source>
        <translation>Summe von Logarithmen</translation>
    </message>
    <message>
        <source>A sum of logarithms is the logarithm of the product: log(A) + log(B) = log(A·B).</source>
        <translation>Eine Summe von Logarithmen ist der Logarithmus des Produkts: log(A) + log(B) = log(A·B).</translation>
    </message>
    <message>
        <source>Difference of logarithms</source>
        <translation>Differenz von Logarithmen</translation>
    </message>
    <message>
        <source>A difference of logarithms is the logarithm of the quotient: log(A) - log(B) = log(A/B).</source>
        <translation>Eine Differenz von Logarithmen ist der Logarithmus des Quotienten: log(A) - log(B) = log(A/B).</translation>
    </message>
    <message>
        <source>Logarithm equal to a number</source>
        <translation>Logarithmus gleich einer Zahl</translation>
    </message>
    <message>
        <source>log_b(A) = n means A = bⁿ: the base raised to the number, not multiplied by it.</source>
        <translation>log_b(A) = n heißt A = bⁿ: die Basis hoch die Zahl, nicht mal die Zahl.</translation>
    </message>
    <message>
        <source>The sign</source>
        <translation>Das Vorzeichen</translation>
    </message>
    <message>
        <source>A term that changes sides changes its sign: keep track of each minus.</source>
        <translation>Ein Term, der die Seite wechselt, wechselt sein Vorzeichen: achte auf jedes Minus.</translation>
    </message>
    <message>
        <source>Cut off, not rounded</source>
        <translation>Abgeschnitten statt gerundet</translation>
    </message>
    <message>
        <source>Round the last decimal place: 0.667, not 0.666, for two thirds.</source>
        <translation>Runde die letzte Nachkommastelle: 0,667, nicht 0,666, für zwei Drittel.</translation>
    </message>
    <message>
        <source>Too few decimal places</source>
        <translation>Zu wenige Nachkommastellen</translation>
    </message>
    <message>
        <source>Give decimals to three places, rounded.</source>
        <translation>Gib Dezimalzahlen auf drei Stellen gerundet an.</translation>
    </message>
    <message>
        <source>The decimal separator</source>
        <translation>Das Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>Write decimals with the separator of your regional settings.</source>
        <translation>Schreibe Dezimalzahlen mit dem Trennzeichen deiner Regionaleinstellungen.</translation>
    </message>
    <message>
        <source>A fraction not reduced</source>
        <translation>Ein nicht gekürzter Bruch</translation>
    </message>
    <message>
        <source>Reduce each fraction to lowest terms: 6/8 is written 3/4.</source>
        <translation>Kürze jeden Bruch vollständig: 6/8 schreibt man 3/4.</translation>
    </message>
    <message>
        <source>A decimal for a fraction</source>
        <translation>Eine Dezimalzahl statt eines Bruchs</translation>
    </message>
    <message>
        <source>When fractions are asked for, write 3/4 rather than 0.75.</source>
        <translation>Sind Brüche verlangt, schreibe 3/4 statt 0,75.</translation>
    </message>
    <message>
        <source>Right values, other form</source>
        <translation>Richtige Werte, andere Form</translation>
    </message>
    <message>
        <source>The values were right: write them in the form the boxes ask for.</source>
        <translation>Die Werte waren richtig: schreibe sie in der Form, die die Felder verlangen.</translation>
    </message>
    <message>
        <source>The worked solution of such an equation shows each step.</source>
        <translation>Der Lösungsweg einer solchen Gleichung zeigt jeden Schritt.</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Days practised</source>
        <translation>Geübte Tage</translation>
    </message>
    <message>
        <source>Practising your mistakes: %1.</source>
        <translation>Du übst deine Fehler: %1.</translation>
    </message>
    <message>
        <source>Equal arguments</source>
        <translation>Gleiche Numeri</translation>
    </message>
    <message>
        <source>Logarithm = number</source>
        <translation>Logarithmus = Zahl</translation>
    </message>
    <message>
        <source>Three logarithms</source>
        <translation>Drei Logarithmen</translation>
    </message>
    <message>
        <source>Sum or difference = number</source>
        <translation>Summe oder Differenz = Zahl</translation>
    </message>
    <message>
        <source>Elementary</source>
        <translation>Grundstufe</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Mittelstufe</translation>
    </message>
    <message>
        <source>not yet tried</source>
        <translation>noch nicht versucht</translation>
    </message>
    <message>
        <source>practising</source>
        <translation>in Übung</translation>
    </message>
    <message>
        <source>sure</source>
        <translation>sicher</translation>
    </message>
    <message>
        <source>not at this level</source>
        <translation>nicht auf dieser Stufe</translation>
    </message>
    <message>
        <source>%1
%2 of %3
%4</source>
        <translation>%1
%2 von %3
%4</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The share right over the last %1 answers of each kind at each level, with the count and the stage: not yet tried, practising, or sure (%2 answers or more, %3% of them right).</source>
        <translation>Der Anteil richtiger unter den letzten %1 Antworten jeder Art auf jeder Stufe, mit der Anzahl und dem Stand: noch nicht versucht, in Übung oder sicher (%2 Antworten oder mehr, davon %3 % richtig).</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Mean of the last 5</source>
        <translation>Mittel der letzten 5</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>weak spots</source>
        <translation>Schwächen</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Series, %1</source>
        <translation>Serien, %1</translation>
    </message>
    <message>
        <source>Series, %1 to %2</source>
        <translation>Serien, %1 bis %2</translation>
    </message>
    <message>
        <source>No series finished yet.</source>
        <translation>Noch keine Serie abgeschlossen.</translation>
    </message>
    <message>
        <source>Series %1 to %2. The last scored %3, the mean of the last five is %4; the lowest was %5 in series %6, the highest %7 in series %8. The Series tab lists each.</source>
        <translation>Serien %1 bis %2. Die letzte erreichte %3, das Mittel der letzten fünf ist %4; am niedrigsten war %5 in Serie %6, am höchsten %7 in Serie %8. Der Reiter Serien zeigt jede.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No wrong answers yet.</source>
        <translation>Noch keine falschen Antworten.</translation>
    </message>
    <message>
        <source>None of your last wrong answers shows a mistake with a rule of its own; the worked solution shows each step.</source>
        <translation>Keine deiner letzten falschen Antworten zeigt einen Fehler mit eigener Regel; der Lösungsweg zeigt jeden Schritt.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;%1. %2&lt;/b&gt;, %3 of the last %4 wrong answers, in %5.&lt;br&gt;%6&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;%1. %2&lt;/b&gt;, %3 der letzten %4 falschen Antworten, in %5.&lt;br&gt;%6&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Starts a series whose equations are of the kinds where these mistakes were made.</source>
        <translation>Startet eine Serie mit Gleichungen der Arten, bei denen diese Fehler passiert sind.</translation>
    </message>
    <message>
        <source>Current run: 1 day.</source>
        <translation>Aktuelle Folge: 1 Tag.</translation>
    </message>
    <message numerus="yes">
        <source>Current run: %n days in a row.</source>
        <translation>
            <numerusform>Aktuelle Folge: %n Tag in Folge.</numerusform>
            <numerusform>Aktuelle Folge: %n Tage in Folge.</numerusform>
        </translation>
    </message>
    <message>
        <source>Practised on %1 of the last %2 days.</source>
        <translation>Geübt an %1 der letzten %2 Tage.</translation>
    </message>
    <message>
        <source>From %1 to %2; the Days tab lists each day.</source>
        <translation>Vom %1 bis %2; der Reiter Tage zeigt jeden Tag.</translation>
    </message>
    <message>
        <source>The grid looks at the last %1 answers of each kind at each level, the mistakes at the last %2 wrong answers; an equation passed over counts as not right.</source>
        <translation>Das Raster betrachtet die letzten %1 Antworten jeder Art auf jeder Stufe, die Fehler die letzten %2 falschen Antworten; eine übersprungene Gleichung zählt als nicht richtig.</translation>
    </message>
    <message>
        <source>No answers in the history yet.</source>
        <translation>Noch keine Antworten im Verlauf.</translation>
    </message>
</context>
<context>
    <name>TfReview</name>
    <message>
        <source>not answered</source>
        <translation>nicht beantwortet</translation>
    </message>
    <message>
        <source>correct</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>falsch</translation>
    </message>
</context>
<context>
    <name>TfTarnello</name>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Close Ovasto</source>
        <translation>Ovasto schließen</translation>
    </message>
    <message>
        <source>A series is in progress. Close the window and lose it?</source>
        <translation>Eine Serie läuft noch. Fenster schließen und die Serie verwerfen?</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Results as numbers rounded to 3 decimals!</source>
        <translation>Ergebnisse auf 3 Dezimalen gerundet!</translation>
    </message>
    <message>
        <source>About &quot;Tarnello&quot;</source>
        <translation>Über „Tarnello“</translation>
    </message>
    <message>
        <source>Ovasto: Logarithm equations.

Version %1

%2</source>
        <translation>Ovasto: Logarithmische Gleichungen.

Version %1

%2</translation>
    </message>
    <message>
        <source>Enter a number of equations from 1 upwards.</source>
        <translation>Gib eine Anzahl von Gleichungen ab 1 ein.</translation>
    </message>
    <message>
        <source>Equation %1 / %2</source>
        <translation>Gleichung %1 / %2</translation>
    </message>
    <message>
        <source>Correct answers = %1; Success = %2%</source>
        <translation>Richtige Antworten = %1; Erfolg = %2 %</translation>
    </message>
    <message>
        <source>Your answer is correct!</source>
        <translation>Deine Antwort ist richtig!</translation>
    </message>
    <message>
        <source>False! Correct answer: %1</source>
        <translation>Falsch! Richtige Antwort: %1</translation>
    </message>
    <message>
        <source>Practice weak spots</source>
        <translation>Schwächen üben</translation>
    </message>
    <message>
        <source>There are no answers of this level in the history yet, so this series draws its equations as the level does.</source>
        <translation>Im Verlauf gibt es noch keine Antworten dieser Stufe; diese Serie wählt ihre Gleichungen daher wie die Stufe selbst.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>The history file was damaged. It has been moved aside as
%1
and a new history started; nothing was deleted.</source>
        <translation>Die Verlaufsdatei war beschädigt. Sie wurde beiseitegelegt als
%1
und ein neuer Verlauf begonnen; nichts wurde gelöscht.</translation>
    </message>
    <message>
        <source>%1
The series goes on.</source>
        <translation>%1
Die Serie geht weiter.</translation>
    </message>
    <message>
        <source>Every answer is kept in a history on this computer, %1; Options, Keep history turns that off.</source>
        <translation>Jede Antwort wird in einem Verlauf auf diesem Computer gespeichert, %1; Optionen, Verlauf führen schaltet das ab.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Export history</source>
        <translation>Verlauf exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The history is in %1.</source>
        <translation>Der Verlauf steht in %1.</translation>
    </message>
    <message>
        <source>Remove every answer and every series from the history? This cannot be undone.</source>
        <translation>Alle Antworten und Serien aus dem Verlauf entfernen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>

The damaged copies set aside beside it (%1) are removed too.</source>
        <translation>

Die beschädigten Kopien, die daneben beiseitegelegt wurden (%1), werden ebenfalls entfernt.</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Progress cannot be shown: its part of Tarnello, the plugin %1, is not installed (looked for in %2). Installing the package tarnello again brings it back; the drill goes on without it.</source>
        <translation>Der Fortschritt kann nicht angezeigt werden: sein Teil von Tarnello, das Plugin %1, ist nicht installiert (gesucht in %2). Das Paket tarnello neu zu installieren bringt es zurück; das Üben geht ohne ihn weiter.</translation>
    </message>
    <message>
        <source>Progress cannot be shown: its plugin %1 cannot be loaded (%2). Qt Charts (Debian package libqt6charts6) may be missing; the drill goes on without it.</source>
        <translation>Der Fortschritt kann nicht angezeigt werden: sein Plugin %1 lässt sich nicht laden (%2). Vielleicht fehlt Qt Charts (Debian-Paket libqt6charts6); das Üben geht ohne ihn weiter.</translation>
    </message>
    <message>
        <source>Equation %1 of %2: %3. %4</source>
        <translation>Gleichung %1 von %2: %3. %4</translation>
    </message>
    <message>
        <source>A series is in progress; its answers so far are kept in the history. Close the window and leave the series without a score?</source>
        <translation>Eine Serie läuft noch; ihre bisherigen Antworten sind im Verlauf gespeichert. Fenster schließen und die Serie ohne Ergebnis verlassen?</translation>
    </message>
    <message>
        <source>Practice of weak spots: the kinds you get wrong most come most.</source>
        <translation>Üben der Schwächen: die Arten, bei denen du am meisten falsch machst, kommen am häufigsten.</translation>
    </message>
    <message>
        <source>Practice weak spots is on: the next series draws most the kinds you get wrong most.</source>
        <translation>Schwächen üben ist an: die nächste Serie wählt am häufigsten die Arten, bei denen du am meisten falsch machst.</translation>
    </message>
    <message>
        <source>Practise these mistakes</source>
        <translation>Diese Fehler üben</translation>
    </message>
    <message>
        <source>A series is in progress. End it without its score and start the practice?</source>
        <translation>Eine Serie läuft noch. Sie ohne Ergebnis beenden und das Üben beginnen?</translation>
    </message>
    <message>
        <source>%1
You can practise as before.</source>
        <translation>%1
Du kannst weiter üben wie bisher.</translation>
    </message>
    <message>
        <source>No answer can be kept in the history on this computer, %1, at the moment.</source>
        <translation>Im Moment kann keine Antwort im Verlauf auf diesem Computer gespeichert werden, %1.</translation>
    </message>
    <message>
        <source>Options, Keep history is off: no answer is kept until it is turned on again. The history so far is on this computer, %1.</source>
        <translation>Optionen, Verlauf führen ist aus: keine Antwort wird gespeichert, bis es wieder eingeschaltet ist. Der bisherige Verlauf liegt auf diesem Computer, %1.</translation>
    </message>
    <message>
        <source>Another program is holding the history file: what was answered since it took hold waits to be stored and is not in the export.</source>
        <translation>Ein anderes Programm hält die Verlaufsdatei: was seitdem beantwortet wurde, wartet auf das Speichern und steht nicht im Export.</translation>
    </message>
</context>
<context>
    <name>TfWorked</name>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnose</translation>
    </message>
</context>
</TS>
