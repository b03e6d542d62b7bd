<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Diagnosis</name>
    <message>
        <source>1 decimal place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 decimal places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>results are asked for as reduced fractions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>whole numbers are asked for without decimals or fractions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>results are asked for as decimals rounded to 3 places, with &quot;%1&quot; as separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>results are asked for as decimals, with &quot;%1&quot; as separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a blank before it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 blanks before it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a blank after it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 blanks after it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is right in value, but the box takes the value alone: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the box takes the value alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is right, but %2 holds %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the box takes the value without blanks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not reduced: it is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is right in value, but results are asked for as reduced fractions: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is written with &quot;%2&quot;, but the decimal separator here is &quot;%3&quot;: %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is right in value, but it is written %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is right in value, but %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2 cut off after %3, but results are asked for as reduced fractions: %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2 rounded to %3, but results are asked for as reduced fractions: %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is cut off after %2; written in full it is %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is cut off after 3 decimal places instead of rounded: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is cut off after %2, where results are rounded to 3 places: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is rounded to %2; the solution is exactly %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is rounded to %2, where results are rounded to 3 places: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>but there %1, so %2 are not defined.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>but there %1, so %2 is not defined.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x = %1 is the root of the equation without logarithms, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x = %1 solves %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x = %1 rounds a root of %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x = %1 has the sign flipped: the solution is x = %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x = %1 has the sign flipped: one of the solutions is x = %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x = %1 is not a solution, and none of the usual slips leads to it; the worked solution shows each step.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no solution: x = %1 is the only candidate, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no solution: %1 gives x = %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no solution: %1 gives x = %2 and x = %3, but %4 and %5, so neither lies inside the domain.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are two solutions, x = %1 and x = %2: they round the roots of %3, and every argument is positive at each.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are two solutions, x = %1 and x = %2: both solve %3, and every argument is positive at each.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there %1 is positive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there %1 are positive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a solution, x = %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a solution, x = %1: it rounds the root of %2, and %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a solution, x = %1: it solves %2, and %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the first box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the second box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This equation has no usable solution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer was chosen: one solution, two solutions or no solution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answer box was left empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both answer boxes were left empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right values, written in another form: %1, here %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right value, written in another form: %1, here %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The values are right, but two values in one box are written with a semicolon and a blank between them: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two values in one box are written with &quot;; &quot; between them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is one solution; the other, %2, lies inside the domain too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is the only solution, but two were claimed with one box left empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is the only solution, given twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is given twice; the other solution, %2, lies inside the domain too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is the only solution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are two solutions, %1 and %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is right, but the other value is not. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x = %1 solves %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x = %1 rounds a root of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, as if %2(A) = %3 meant A = %4. But %2(A) = %3 means A = %5 = %6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, as if %2(A) + %2(B) were %2(A + B). But a sum of logarithms is the logarithm of the product: %2(A) + %2(B) = %2(A·B).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, as if %2(A) - %2(B) were %2(A - B). But a difference of logarithms is the logarithm of the quotient: %2(A) - %2(B) = %2(A / B).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>invalid --separator &quot;%1&quot;: pdflatex&apos;s own fonts cannot draw it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learner %1 of %2, class seed %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write each solution as a decimal rounded to three places, such as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two solutions go smaller first; write %1 in a box that no solution fills.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints a worksheet of logarithm equations with its answer key, with --pdf writes it as an A4 PDF, with --latex as a LaTeX document, with --moodle or --stack as questions for Moodle, or with --tsv prints one line per equation: the equation, a tab, the solution. A FILE of &quot;-&quot; is the standard output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The worksheet as a LaTeX document of the exam class in FILE, each equation with its solution; \printanswers shows them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The equations as a Moodle XML question bank in FILE: one Cloze question each, with its worked solution and hints.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The equations as STACK questions in Moodle XML in FILE, each answer checked as a set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 and --%2 cannot be used together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write --%1 &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no file name given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learner %1 of %2, seed %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, continued</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Solution</name>
    <message>
        <source>no solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x = %1 or x = %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>is not equal to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is less than or equal to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is greater than or equal to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>equals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is less than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is greater than</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plus or minus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the square root of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>six</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eleven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>twelve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>thirteen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fourteen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fifteen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sixteen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seventeen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eighteen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nineteen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>twenty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 halves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one third</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 thirds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one quarter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 quarters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one fifth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fifths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one sixth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sixths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one seventh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sevenths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one eighth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 eighths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one ninth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ninths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one tenth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 tenths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 over %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 comma %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 point %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open bracket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>close bracket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>divided by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>log base %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>log base %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>squared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cubed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to the power %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TErrorDialog</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFHINTS</name>
    <message>
        <source>Hints</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFPROGRESS</name>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success rate of each series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy per kind and per level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The figures of the charts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFREVIEW</name>
    <message>
        <source>Series review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equations of the series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnosis of the chosen equation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFTARNELLO</name>
    <message>
        <source>Ovasto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logarithm Equations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Number of equations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of equations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equation number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equation 0 / 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your solution to this equation ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> One solution:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Two solutions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First of two solutions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second of two solutions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> No solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results as reduced fractions!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Elementary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Simple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Intermediate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Review series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Worked solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export history…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear history…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice &amp;weak spots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFWORKED</name>
    <message>
        <source>Worked solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THistory</name>
    <message>
        <source>History not exported: %1 is already there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History not exported: there is no history to read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History not exported: %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History is not kept: %1 is damaged and cannot be moved aside.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History is not kept: the folder %1 is a symbolic link, and the history is kept only in a folder of its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History is not kept: the folder %1 cannot be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History is not kept: %1 is a symbolic link; the history is never written through one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History is not kept: %1 cannot be written; it is no file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History is not kept: %1 belongs to another program and is left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History: %1 is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History is not kept: %1 cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History is not kept: the SQLite driver of Qt is missing (Debian package libqt6sql6-sqlite).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History is not kept: %1 was written by a newer Tarnello; it is read, never written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History: the disk that holds %1 is full; this equation is not kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History: another program is holding the file; what is answered now is kept as soon as it lets go.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History: the disk is full; this equation is not kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History: %1 could not be written (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History: the answers are removed, but another program reading the history keeps them on the disk until it closes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History: the answers are removed, but %1 cannot be removed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfReview</name>
    <message>
        <source>not answered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wrong</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfTarnello</name>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Ovasto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A series is in progress. Close the window and lose it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results as numbers rounded to 3 decimals!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About &quot;Tarnello&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ovasto: Logarithm equations.

Version %1

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a number of equations from 1 upwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equation %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct answers = %1; Success = %2%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your answer is correct!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>False! Correct answer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice weak spots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no answers of this level in the history yet, so this series draws its equations as the level does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history file was damaged. It has been moved aside as
%1
and a new history started; nothing was deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
The series goes on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every answer is kept in a history on this computer, %1; Options, Keep history turns that off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history is in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove every answer and every series from the history? This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

The damaged copies set aside beside it (%1) are removed too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress cannot be shown: its part of Tarnello, the plugin %1, is not installed (looked for in %2). Installing the package tarnello again brings it back; the drill goes on without it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress cannot be shown: its plugin %1 cannot be loaded (%2). Qt Charts (Debian package libqt6charts6) may be missing; the drill goes on without it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
