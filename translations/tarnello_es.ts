<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <source>F1</source>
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
        <source>Ctrl+H</source>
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
</TS>
