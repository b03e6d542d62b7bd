<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Diagnosis</name>
    <message>
        <source>1 decimal place</source>
        <translation>1 décimale</translation>
    </message>
    <message>
        <source>%1 decimal places</source>
        <translation>%1 décimales</translation>
    </message>
    <message>
        <source>results are asked for as reduced fractions</source>
        <translation>les résultats sont demandés en fractions irréductibles</translation>
    </message>
    <message>
        <source>whole numbers are asked for without decimals or fractions</source>
        <translation>les nombres entiers sont demandés sans virgule ni fraction</translation>
    </message>
    <message>
        <source>results are asked for as decimals rounded to 3 places, with &quot;%1&quot; as separator</source>
        <translation>les résultats sont demandés en nombres décimaux arrondis à 3 décimales, avec «&#x202f;%1&#x202f;» comme séparateur</translation>
    </message>
    <message>
        <source>results are asked for as decimals, with &quot;%1&quot; as separator</source>
        <translation>les résultats sont demandés en nombres décimaux, avec «&#x202f;%1&#x202f;» comme séparateur</translation>
    </message>
    <message>
        <source>a blank before it</source>
        <translation>un espace devant</translation>
    </message>
    <message>
        <source>%1 blanks before it</source>
        <translation>%1 espaces devant</translation>
    </message>
    <message>
        <source>a blank after it</source>
        <translation>un espace derrière</translation>
    </message>
    <message>
        <source>%1 blanks after it</source>
        <translation>%1 espaces derrière</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 is right in value, but the box takes the value alone: %2.</source>
        <translation>%1 a la bonne valeur, mais la case ne prend que la valeur&#x202f;: %2.</translation>
    </message>
    <message>
        <source>the box takes the value alone</source>
        <translation>la case ne prend que la valeur</translation>
    </message>
    <message>
        <source>%1 is right, but %2 holds %3.</source>
        <translation>%1 est juste, mais %2 contient %3.</translation>
    </message>
    <message>
        <source>the box takes the value without blanks</source>
        <translation>la case prend la valeur sans espaces</translation>
    </message>
    <message>
        <source>%1 is not reduced: it is %2.</source>
        <translation>%1 n’est pas irréductible&#x202f;: c’est %2.</translation>
    </message>
    <message>
        <source>%1 is right in value, but results are asked for as reduced fractions: %2.</source>
        <translation>%1 a la bonne valeur, mais les résultats sont demandés en fractions irréductibles&#x202f;: %2.</translation>
    </message>
    <message>
        <source>%1 is written with &quot;%2&quot;, but the decimal separator here is &quot;%3&quot;: %4.</source>
        <translation>%1 est écrit avec «&#x202f;%2&#x202f;», mais le séparateur décimal est ici «&#x202f;%3&#x202f;»&#x202f;: %4.</translation>
    </message>
    <message>
        <source>%1 is right in value, but it is written %2.</source>
        <translation>%1 a la bonne valeur, mais s’écrit %2.</translation>
    </message>
    <message>
        <source>%1 is right in value, but %2: %3.</source>
        <translation>%1 a la bonne valeur, mais %2&#x202f;: %3.</translation>
    </message>
    <message>
        <source>%1 is %2 cut off after %3, but results are asked for as reduced fractions: %4.</source>
        <translation>%1 est %2 tronqué après %3, mais les résultats sont demandés en fractions irréductibles&#x202f;: %4.</translation>
    </message>
    <message>
        <source>%1 is %2 rounded to %3, but results are asked for as reduced fractions: %4.</source>
        <translation>%1 est %2 arrondi à %3, mais les résultats sont demandés en fractions irréductibles&#x202f;: %4.</translation>
    </message>
    <message>
        <source>%1 is cut off after %2; written in full it is %3.</source>
        <translation>%1 est tronqué après %2&#x202f;; écrit en entier, c’est %3.</translation>
    </message>
    <message>
        <source>%1 is cut off after 3 decimal places instead of rounded: %2.</source>
        <translation>%1 est tronqué après 3 décimales au lieu d’être arrondi&#x202f;: %2.</translation>
    </message>
    <message>
        <source>%1 is cut off after %2, where results are rounded to 3 places: %3.</source>
        <translation>%1 est tronqué après %2, alors que les résultats sont arrondis à 3 décimales&#x202f;: %3.</translation>
    </message>
    <message>
        <source>%1 is rounded to %2; the solution is exactly %3.</source>
        <translation>%1 est arrondi à %2&#x202f;; la solution vaut exactement %3.</translation>
    </message>
    <message>
        <source>%1 is rounded to %2, where results are rounded to 3 places: %3.</source>
        <translation>%1 est arrondi à %2, alors que les résultats sont arrondis à 3 décimales&#x202f;: %3.</translation>
    </message>
    <message>
        <source>but there %1, so %2 are not defined.</source>
        <translation>mais on y a %1, donc %2 ne sont pas définis.</translation>
    </message>
    <message>
        <source>but there %1, so %2 is not defined.</source>
        <translation>mais on y a %1, donc %2 n’est pas défini.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>«&#x202f;%1&#x202f;» n’est pas un nombre.</translation>
    </message>
    <message>
        <source>x = %1 is the root of the equation without logarithms, %2</source>
        <translation>x = %1 est la racine de l’équation sans logarithmes, %2</translation>
    </message>
    <message>
        <source>x = %1 solves %2, %3</source>
        <translation>x = %1 est solution de %2, %3</translation>
    </message>
    <message>
        <source>x = %1 rounds a root of %2, %3</source>
        <translation>x = %1 arrondit une racine de %2, %3</translation>
    </message>
    <message>
        <source>x = %1 has the sign flipped: the solution is x = %2.</source>
        <translation>x = %1 a le signe inversé&#x202f;: la solution est x = %2.</translation>
    </message>
    <message>
        <source>x = %1 has the sign flipped: one of the solutions is x = %2.</source>
        <translation>x = %1 a le signe inversé&#x202f;: l’une des solutions est x = %2.</translation>
    </message>
    <message>
        <source>x = %1 is not a solution, and none of the usual slips leads to it; the worked solution shows each step.</source>
        <translation>x = %1 n’est pas une solution, et aucune des erreurs habituelles n’y mène&#x202f;; le corrigé détaillé montre chaque étape.</translation>
    </message>
    <message>
        <source>There is no solution: x = %1 is the only candidate, %2</source>
        <translation>Il n’y a pas de solution&#x202f;: x = %1 est le seul candidat, %2</translation>
    </message>
    <message>
        <source>There is no solution: %1 gives x = %2, %3</source>
        <translation>Il n’y a pas de solution&#x202f;: %1 donne x = %2, %3</translation>
    </message>
    <message>
        <source>There is no solution: %1 gives x = %2 and x = %3, but %4 and %5, so neither lies inside the domain.</source>
        <translation>Il n’y a pas de solution&#x202f;: %1 donne x = %2 et x = %3, mais %4 et %5, donc aucune des deux n’appartient à l’ensemble de définition.</translation>
    </message>
    <message>
        <source>There are two solutions, x = %1 and x = %2: they round the roots of %3, and every argument is positive at each.</source>
        <translation>Il y a deux solutions, x = %1 et x = %2&#x202f;: ce sont les racines arrondies de %3, et chaque argument est positif en chacune.</translation>
    </message>
    <message>
        <source>There are two solutions, x = %1 and x = %2: both solve %3, and every argument is positive at each.</source>
        <translation>Il y a deux solutions, x = %1 et x = %2&#x202f;: toutes deux sont solutions de %3, et chaque argument est positif en chacune.</translation>
    </message>
    <message>
        <source>there %1 is positive.</source>
        <translation>en ce point, %1 est positif.</translation>
    </message>
    <message>
        <source>there %1 are positive.</source>
        <translation>en ce point, %1 sont positifs.</translation>
    </message>
    <message>
        <source>There is a solution, x = %1: %2</source>
        <translation>Il y a une solution, x = %1&#x202f;: %2</translation>
    </message>
    <message>
        <source>There is a solution, x = %1: it rounds the root of %2, and %3</source>
        <translation>Il y a une solution, x = %1&#x202f;: c’est la racine arrondie de %2, et %3</translation>
    </message>
    <message>
        <source>There is a solution, x = %1: it solves %2, and %3</source>
        <translation>Il y a une solution, x = %1&#x202f;: elle est solution de %2, et %3</translation>
    </message>
    <message>
        <source>the box</source>
        <translation>la case</translation>
    </message>
    <message>
        <source>the first box</source>
        <translation>la première case</translation>
    </message>
    <message>
        <source>the second box</source>
        <translation>la seconde case</translation>
    </message>
    <message>
        <source>This equation has no usable solution.</source>
        <translation>Cette équation n’a pas de solution utilisable.</translation>
    </message>
    <message>
        <source>No answer was chosen: one solution, two solutions or no solution.</source>
        <translation>Aucune réponse choisie&#x202f;: une solution, deux solutions ou aucune solution.</translation>
    </message>
    <message>
        <source>The answer box was left empty.</source>
        <translation>La case de réponse est restée vide.</translation>
    </message>
    <message>
        <source>Both answer boxes were left empty.</source>
        <translation>Les deux cases de réponse sont restées vides.</translation>
    </message>
    <message>
        <source>Right values, written in another form: %1, here %2.</source>
        <translation>Bonnes valeurs, écrites sous une autre forme&#x202f;: %1, ici %2.</translation>
    </message>
    <message>
        <source>Right value, written in another form: %1, here %2.</source>
        <translation>Bonne valeur, écrite sous une autre forme&#x202f;: %1, ici %2.</translation>
    </message>
    <message>
        <source>The values are right, but two values in one box are written with a semicolon and a blank between them: %1.</source>
        <translation>Les valeurs sont justes, mais deux valeurs dans une même case s’écrivent séparées par un point-virgule et un espace&#x202f;: %1.</translation>
    </message>
    <message>
        <source>%1 is one solution; the other, %2, lies inside the domain too.</source>
        <translation>%1 est une solution&#x202f;; l’autre, %2, appartient aussi à l’ensemble de définition.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 is the only solution, but two were claimed with one box left empty.</source>
        <translation>%1 est la seule solution, mais deux ont été annoncées avec une case laissée vide.</translation>
    </message>
    <message>
        <source>%1 is the only solution, given twice.</source>
        <translation>%1 est la seule solution, donnée deux fois.</translation>
    </message>
    <message>
        <source>%1 is given twice; the other solution, %2, lies inside the domain too.</source>
        <translation>%1 est donnée deux fois&#x202f;; l’autre solution, %2, appartient aussi à l’ensemble de définition.</translation>
    </message>
    <message>
        <source>%1 is the only solution.</source>
        <translation>%1 est la seule solution.</translation>
    </message>
    <message>
        <source>There are two solutions, %1 and %2.</source>
        <translation>Il y a deux solutions, %1 et %2.</translation>
    </message>
    <message>
        <source>%1 is right, but the other value is not. %2</source>
        <translation>%1 est juste, mais l’autre valeur ne l’est pas. %2</translation>
    </message>
    <message>
        <source>x = %1 solves %2</source>
        <translation>x = %1 est solution de %2</translation>
    </message>
    <message>
        <source>x = %1 rounds a root of %2</source>
        <translation>x = %1 arrondit une racine de %2</translation>
    </message>
    <message>
        <source>%1, as if %2(A) = %3 meant A = %4. But %2(A) = %3 means A = %5 = %6.</source>
        <translation>%1, comme si %2(A) = %3 signifiait A = %4. Mais %2(A) = %3 signifie A = %5 = %6.</translation>
    </message>
    <message>
        <source>%1, as if %2(A) + %2(B) were %2(A + B). But a sum of logarithms is the logarithm of the product: %2(A) + %2(B) = %2(A·B).</source>
        <translation>%1, comme si %2(A) + %2(B) valait %2(A + B). Mais une somme de logarithmes est le logarithme du produit&#x202f;: %2(A) + %2(B) = %2(A·B).</translation>
    </message>
    <message>
        <source>%1, as if %2(A) - %2(B) were %2(A - B). But a difference of logarithms is the logarithm of the quotient: %2(A) - %2(B) = %2(A / B).</source>
        <translation>%1, comme si %2(A) - %2(B) valait %2(A - B). Mais une différence de logarithmes est le logarithme du quotient&#x202f;: %2(A) - %2(B) = %2(A / B).</translation>
    </message>
    <message>
        <source>There is a solution, x = %1, and every argument is positive there.</source>
        <translation>Il y a une solution, x = %1, et chaque argument y est positif.</translation>
    </message>
    <message>
        <source>%1 at x = %2</source>
        <translation>%1 pour x = %2</translation>
    </message>
    <message>
        <source>x = %1 takes %2(A) = %3 to mean A = %4. But %2(A) = %3 means A = %5 = %6.</source>
        <translation>x = %1 prend %2(A) = %3 pour A = %4. Mais %2(A) = %3 signifie A = %5 = %6.</translation>
    </message>
    <message>
        <source>x = %1 is not a solution, and none of the usual slips leads to it.</source>
        <translation>x = %1 n’est pas une solution, et aucune des erreurs habituelles n’y mène.</translation>
    </message>
    <message>
        <source>There is a solution, x = %1: it rounds a root of %2, and %3</source>
        <translation>Il y a une solution, x = %1&#x202f;: elle arrondit une racine de %2, et %3</translation>
    </message>
    <message>
        <source>x = %1 comes from clearing the fraction instead of cancelling it, %2</source>
        <translation>x = %1 vient de la multiplication par le dénominateur au lieu de la simplification, %2</translation>
    </message>
    <message>
        <source>x = %1 rounds a root that comes from clearing the fraction instead of cancelling it, %2</source>
        <translation>x = %1 arrondit une racine qui vient de la multiplication par le dénominateur au lieu de la simplification, %2</translation>
    </message>
    <message>
        <source>There is no solution: the two logarithms cancel, so the equation says 0 = %1, which no x satisfies.</source>
        <translation>Il n’y a pas de solution&#x202f;: les deux logarithmes s’annulent, donc l’équation dit 0 = %1, ce qu’aucun x ne vérifie.</translation>
    </message>
    <message>
        <source>two values in one box are written with a semicolon and a blank between them</source>
        <translation>deux valeurs dans une même case s’écrivent séparées par un point-virgule et un espace</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Every argument is a positive number, so each logarithm is defined.</source>
        <translation>Chaque argument est un nombre positif, donc chaque logarithme est défini.</translation>
    </message>
    <message>
        <source>Each argument must be positive: %1. Check which x satisfies both.</source>
        <translation>Chaque argument doit être positif&#x202f;: %1. Cherchez quel x vérifie les deux.</translation>
    </message>
    <message>
        <source>Each argument must be positive: %1. Check which x satisfies them all.</source>
        <translation>Chaque argument doit être positif&#x202f;: %1. Cherchez quel x les vérifie toutes.</translation>
    </message>
    <message>
        <source>The argument must be positive: %1.</source>
        <translation>L’argument doit être positif&#x202f;: %1.</translation>
    </message>
    <message>
        <source>The argument must be positive: %1, that is %2.</source>
        <translation>L’argument doit être positif&#x202f;: %1, soit %2.</translation>
    </message>
    <message>
        <source>Each argument must be positive: %1, so %2.</source>
        <translation>Chaque argument doit être positif&#x202f;: %1, donc %2.</translation>
    </message>
    <message>
        <source>Reduced equation: %1. It has no usable solution: %2.</source>
        <translation>Équation sans logarithmes&#x202f;: %1. Elle n’a pas de solution utilisable&#x202f;: %2.</translation>
    </message>
    <message>
        <source>Reduced equation: %1. Its root before the domain check: %2. No x makes every argument positive.</source>
        <translation>Équation sans logarithmes&#x202f;: %1. Sa racine avant la vérification de l’ensemble de définition&#x202f;: %2. Aucun x ne rend tous les arguments positifs.</translation>
    </message>
    <message>
        <source>Reduced equation: %1. Its root before the domain check: %2.</source>
        <translation>Équation sans logarithmes&#x202f;: %1. Sa racine avant la vérification de l’ensemble de définition&#x202f;: %2.</translation>
    </message>
    <message>
        <source>Reduced equation: %1. Its roots before the domain check: %2. No x makes every argument positive.</source>
        <translation>Équation sans logarithmes&#x202f;: %1. Ses racines avant la vérification de l’ensemble de définition&#x202f;: %2. Aucun x ne rend tous les arguments positifs.</translation>
    </message>
    <message>
        <source>Reduced equation: %1. Its roots before the domain check: %2.</source>
        <translation>Équation sans logarithmes&#x202f;: %1. Ses racines avant la vérification de l’ensemble de définition&#x202f;: %2.</translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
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
        <translation>--separator «&#x202f;%1&#x202f;» invalide&#x202f;: les polices de pdflatex ne savent pas le dessiner</translation>
    </message>
    <message>
        <source>Learner %1 of %2, class seed %3</source>
        <translation>Élève %1 sur %2, graine de la classe %3</translation>
    </message>
    <message>
        <source>Write each solution as a decimal rounded to three places, such as %1.</source>
        <translation>Écrivez chaque solution en nombre décimal arrondi à trois décimales, par exemple %1.</translation>
    </message>
    <message>
        <source>Two solutions go smaller first; write %1 in a box that no solution fills.</source>
        <translation>Avec deux solutions, la plus petite d’abord&#x202f;; écrivez %1 dans une case qu’aucune solution ne remplit.</translation>
    </message>
    <message>
        <source>Prints a worksheet of logarithm equations with its answer key, with --pdf writes it as an A4 PDF, with --latex as a LaTeX document, with --moodle or --stack as questions for Moodle, or with --tsv prints one line per equation: the equation, a tab, the solution. A FILE of &quot;-&quot; is the standard output.</source>
        <translation>Imprime une fiche d’équations logarithmiques avec son corrigé, l’écrit avec --pdf en PDF A4, avec --latex en document LaTeX, avec --moodle ou --stack en questions pour Moodle, ou imprime avec --tsv une ligne par équation&#x202f;: l’équation, une tabulation, la solution. Un FICHIER «&#x202f;-&#x202f;» est la sortie standard.</translation>
    </message>
    <message>
        <source>The worksheet as a LaTeX document of the exam class in FILE, each equation with its solution; \printanswers shows them.</source>
        <translation>La fiche en document LaTeX de la classe exam dans FICHIER, chaque équation avec sa solution&#x202f;; \printanswers les affiche.</translation>
    </message>
    <message>
        <source>The equations as a Moodle XML question bank in FILE: one Cloze question each, with its worked solution and hints.</source>
        <translation>Les équations en banque de questions Moodle XML dans FICHIER&#x202f;: une question Cloze chacune, avec son corrigé détaillé et ses indices.</translation>
    </message>
    <message>
        <source>The equations as STACK questions in Moodle XML in FILE, each answer checked as a set.</source>
        <translation>Les équations en questions STACK au format Moodle XML dans FICHIER, chaque réponse vérifiée comme un ensemble.</translation>
    </message>
    <message>
        <source>--%1 and --%2 cannot be used together</source>
        <translation>--%1 et --%2 ne peuvent pas être utilisés ensemble</translation>
    </message>
    <message>
        <source>cannot write --%1 &quot;%2&quot;: %3</source>
        <translation>impossible d’écrire --%1 «&#x202f;%2&#x202f;»&#x202f;: %3</translation>
    </message>
    <message>
        <source>no file name given</source>
        <translation>aucun nom de fichier donné</translation>
    </message>
    <message>
        <source>%1, not a regular file</source>
        <translation>%1, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Learner %1 of %2, seed %3</source>
        <translation>Élève %1 sur %2, graine %3</translation>
    </message>
    <message>
        <source>%1, continued</source>
        <translation>%1, suite</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#x202f;:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date&#x202f;:</translation>
    </message>
    <message>
        <source>Tarnello worksheet</source>
        <translation>Fiche Tarnello</translation>
    </message>
    <message>
        <source>pdflatex prints it with each solution. Without the line \printanswers each solution leaves room to work instead: the learners&apos; sheets.</source>
        <translation>pdflatex l’imprime avec chaque solution. Sans la ligne \printanswers, chaque solution laisse à la place de la place pour travailler&#x202f;: les fiches des élèves.</translation>
    </message>
    <message>
        <source>Tarnello worksheet, seed %1</source>
        <translation>Fiche Tarnello, graine %1</translation>
    </message>
    <message>
        <source>level %1, seed %2</source>
        <translation>niveau %1, graine %2</translation>
    </message>
    <message>
        <source>Write each solution as a whole number or a reduced fraction, such as 3/4.</source>
        <translation>Écrivez chaque solution en nombre entier ou en fraction irréductible, par exemple 3/4.</translation>
    </message>
    <message>
        <source>Solve: %1</source>
        <translation>Résoudre&#x202f;: %1</translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>niveau %1</translation>
    </message>
    <message>
        <source>equal arguments</source>
        <translation>arguments égaux</translation>
    </message>
    <message>
        <source>logarithm = number</source>
        <translation>logarithme = nombre</translation>
    </message>
    <message>
        <source>three logarithms</source>
        <translation>trois logarithmes</translation>
    </message>
    <message>
        <source>sum or difference = number</source>
        <translation>somme ou différence = nombre</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>one solution</source>
        <translation>une solution</translation>
    </message>
    <message>
        <source>two solutions</source>
        <translation>deux solutions</translation>
    </message>
    <message>
        <source>no solution</source>
        <translation>aucune solution</translation>
    </message>
    <message>
        <source>The equation has %1.</source>
        <translation>L’équation a %1.</translation>
    </message>
    <message>
        <source>Type the set of solutions, such as {-1, 2}, or {} when there is none:</source>
        <translation>Saisissez l’ensemble des solutions, par exemple {-1, 2}, ou {} s’il n’y en a pas&#x202f;:</translation>
    </message>
    <message>
        <source>Correct answer, well done.</source>
        <translation>Bonne réponse, bravo.</translation>
    </message>
    <message>
        <source>Your answer is partially correct.</source>
        <translation>Votre réponse est partiellement juste.</translation>
    </message>
    <message>
        <source>Incorrect answer.</source>
        <translation>Réponse fausse.</translation>
    </message>
    <message>
        <source>invalid --%1 &quot;%2&quot;: expected %3</source>
        <translation>--%1 «&#x202f;%2&#x202f;» invalide&#x202f;: attendu %3</translation>
    </message>
    <message>
        <source>Elementary (1), Simple (2) or Intermediate (3); default 3.</source>
        <translation>Élémentaire (1), Simple (2) ou Intermédiaire (3)&#x202f;; par défaut 3.</translation>
    </message>
    <message>
        <source>Number of equations, 1 to 2147483647; default 10.</source>
        <translation>Nombre d’équations, de 1 à 2147483647&#x202f;; par défaut 10.</translation>
    </message>
    <message>
        <source>Seed of the series, 0 to 4294967295; default the clock. The same seed gives the same sheet.</source>
        <translation>Graine de la série, de 0 à 4294967295&#x202f;; par défaut l’horloge. La même graine donne la même fiche.</translation>
    </message>
    <message>
        <source>Results as decimals instead of reduced fractions.</source>
        <translation>Résultats en nombres décimaux au lieu de fractions irréductibles.</translation>
    </message>
    <message>
        <source>Decimal separator, one character; default that of the regional settings.</source>
        <translation>Séparateur décimal, un caractère&#x202f;; par défaut celui des paramètres régionaux.</translation>
    </message>
    <message>
        <source>Language of the sheet: en, de, es or fr; default that of the desktop. Its decimal separator goes with it.</source>
        <translation>Langue de la fiche&#x202f;: en, de, es ou fr&#x202f;; par défaut celle du bureau. Son séparateur décimal l’accompagne.</translation>
    </message>
    <message>
        <source>One line per equation: equation, tab, solution.</source>
        <translation>Une ligne par équation&#x202f;: équation, tabulation, solution.</translation>
    </message>
    <message>
        <source>The worksheet as an A4 PDF in FILE: the equations with room to work, then the answer key on a page of its own. Not with --tsv.</source>
        <translation>La fiche en PDF A4 dans FICHIER&#x202f;: les équations avec de la place pour travailler, puis le corrigé sur une page à part. Pas avec --tsv.</translation>
    </message>
    <message>
        <source>The answer key shows each equation&apos;s worked solution; with --tsv each step follows as one more field.</source>
        <translation>Le corrigé montre le corrigé détaillé de chaque équation&#x202f;; avec --tsv chaque étape suit comme un champ de plus.</translation>
    </message>
    <message>
        <source>A class: N sheets, 1 to 500, drawn from the seed, each naming the seed that prints it again alone, then one answer key for all. Not with --tsv.</source>
        <translation>Une classe&#x202f;: N fiches, de 1 à 500, tirées de la graine, chacune nommant la graine qui la réimprime seule, puis un corrigé pour toutes. Pas avec --tsv.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l’aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argument inattendu «&#x202f;%1&#x202f;»</translation>
    </message>
    <message>
        <source>1, 2 or 3</source>
        <translation>1, 2 ou 3</translation>
    </message>
    <message>
        <source>a whole number from 1 to 2147483647</source>
        <translation>un nombre entier de 1 à 2147483647</translation>
    </message>
    <message>
        <source>a whole number from 0 to 4294967295</source>
        <translation>un nombre entier de 0 à 4294967295</translation>
    </message>
    <message>
        <source>en, de, es or fr</source>
        <translation>en, de, es ou fr</translation>
    </message>
    <message>
        <source>one visible character other than a letter, a digit, a blank, &quot;-&quot;, &quot;+&quot;, &quot;/&quot; or &quot;;&quot;</source>
        <translation>un caractère visible autre qu’une lettre, un chiffre, un espace, «&#x202f;-&#x202f;», «&#x202f;+&#x202f;», «&#x202f;/&#x202f;» ou «&#x202f;;&#x202f;»</translation>
    </message>
    <message>
        <source>a whole number from 1 to 500</source>
        <translation>un nombre entier de 1 à 500</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>une FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>une socket</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un périphérique caractère</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un périphérique bloc</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>un fichier spécial</translation>
    </message>
    <message>
        <source>Tarnello worksheet · seed %1</source>
        <translation>Fiche Tarnello · graine %1</translation>
    </message>
    <message>
        <source>Tarnello worksheet · seed %1 · learner %2 of %3</source>
        <translation>Fiche Tarnello · graine %1 · élève %2 sur %3</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>Tarnello answer key · class seed %1</source>
        <translation>Corrigé Tarnello · graine de la classe %1</translation>
    </message>
    <message>
        <source>Answer key, class seed %1</source>
        <translation>Corrigé, graine de la classe %1</translation>
    </message>
    <message>
        <source>font &quot;%1&quot; not found</source>
        <translation>police «&#x202f;%1&#x202f;» introuvable</translation>
    </message>
    <message>
        <source>invalid --separator &quot;%1&quot;: the font &quot;%2&quot; of the PDF cannot draw it</source>
        <translation>--separator «&#x202f;%1&#x202f;» invalide&#x202f;: la police «&#x202f;%2&#x202f;» du PDF ne sait pas le dessiner</translation>
    </message>
    <message>
        <source>Tarnello worksheets of a class, class seed %1</source>
        <translation>Fiches Tarnello d’une classe, graine de la classe %1</translation>
    </message>
    <message>
        <source>Elementary</source>
        <translation>Élémentaire</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermédiaire</translation>
    </message>
    <message>
        <source>1 equation</source>
        <translation>1 équation</translation>
    </message>
    <message>
        <source>%1 equations</source>
        <translation>%1 équations</translation>
    </message>
    <message>
        <source>decimals with &quot;%1&quot;</source>
        <translation>nombres décimaux avec «&#x202f;%1&#x202f;»</translation>
    </message>
    <message>
        <source>fractions</source>
        <translation>fractions</translation>
    </message>
    <message>
        <source>level %1 (%2), %3, results as %4, seed %5</source>
        <translation>niveau %1 (%2), %3, résultats en %4, graine %5</translation>
    </message>
    <message>
        <source>cannot write: %1</source>
        <translation>écriture impossible&#x202f;: %1</translation>
    </message>
    <message>
        <source>Tarnello worksheet: %1</source>
        <translation>Fiche Tarnello&#x202f;: %1</translation>
    </message>
    <message>
        <source>%1, seed %2</source>
        <translation>%1, graine %2</translation>
    </message>
</context>
<context>
    <name>Solution</name>
    <message>
        <source>no solution</source>
        <translation>pas de solution</translation>
    </message>
    <message>
        <source>x = %1</source>
        <translation>x = %1</translation>
    </message>
    <message>
        <source>x = %1 or x = %2</source>
        <translation>x = %1 ou x = %2</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>is not equal to</source>
        <translation>est différent de</translation>
    </message>
    <message>
        <source>is less than or equal to</source>
        <translation>est inférieur ou égal à</translation>
    </message>
    <message>
        <source>is greater than or equal to</source>
        <translation>est supérieur ou égal à</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>égale</translation>
    </message>
    <message>
        <source>is less than</source>
        <translation>est inférieur à</translation>
    </message>
    <message>
        <source>is greater than</source>
        <translation>est supérieur à</translation>
    </message>
    <message>
        <source>plus or minus</source>
        <translation>plus ou moins</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>moins</translation>
    </message>
    <message>
        <source>times</source>
        <translation>fois</translation>
    </message>
    <message>
        <source>the square root of</source>
        <translation>la racine carrée de</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>pour cent</translation>
    </message>
    <message>
        <source>one</source>
        <translation>un</translation>
    </message>
    <message>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>huit</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>neuf</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dix</translation>
    </message>
    <message>
        <source>eleven</source>
        <translation>onze</translation>
    </message>
    <message>
        <source>twelve</source>
        <translation>douze</translation>
    </message>
    <message>
        <source>thirteen</source>
        <translation>treize</translation>
    </message>
    <message>
        <source>fourteen</source>
        <translation>quatorze</translation>
    </message>
    <message>
        <source>fifteen</source>
        <translation>quinze</translation>
    </message>
    <message>
        <source>sixteen</source>
        <translation>seize</translation>
    </message>
    <message>
        <source>seventeen</source>
        <translation>dix-sept</translation>
    </message>
    <message>
        <source>eighteen</source>
        <translation>dix-huit</translation>
    </message>
    <message>
        <source>nineteen</source>
        <translation>dix-neuf</translation>
    </message>
    <message>
        <source>twenty</source>
        <translation>vingt</translation>
    </message>
    <message>
        <source>one half</source>
        <translation>un demi</translation>
    </message>
    <message>
        <source>%1 halves</source>
        <translation>%1 demis</translation>
    </message>
    <message>
        <source>one third</source>
        <translation>un tiers</translation>
    </message>
    <message>
        <source>%1 thirds</source>
        <translation>%1 tiers</translation>
    </message>
    <message>
        <source>one quarter</source>
        <translation>un quart</translation>
    </message>
    <message>
        <source>%1 quarters</source>
        <translation>%1 quarts</translation>
    </message>
    <message>
        <source>one fifth</source>
        <translation>un cinquième</translation>
    </message>
    <message>
        <source>%1 fifths</source>
        <translation>%1 cinquièmes</translation>
    </message>
    <message>
        <source>one sixth</source>
        <translation>un sixième</translation>
    </message>
    <message>
        <source>%1 sixths</source>
        <translation>%1 sixièmes</translation>
    </message>
    <message>
        <source>one seventh</source>
        <translation>un septième</translation>
    </message>
    <message>
        <source>%1 sevenths</source>
        <translation>%1 septièmes</translation>
    </message>
    <message>
        <source>one eighth</source>
        <translation>un huitième</translation>
    </message>
    <message>
        <source>%1 eighths</source>
        <translation>%1 huitièmes</translation>
    </message>
    <message>
        <source>one ninth</source>
        <translation>un neuvième</translation>
    </message>
    <message>
        <source>%1 ninths</source>
        <translation>%1 neuvièmes</translation>
    </message>
    <message>
        <source>one tenth</source>
        <translation>un dixième</translation>
    </message>
    <message>
        <source>%1 tenths</source>
        <translation>%1 dixièmes</translation>
    </message>
    <message>
        <source>%1 over %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1 comma %2</source>
        <translation>%1 virgule %2</translation>
    </message>
    <message>
        <source>%1 point %2</source>
        <translation>%1 point %2</translation>
    </message>
    <message>
        <source>open bracket</source>
        <translation>ouvrez la parenthèse</translation>
    </message>
    <message>
        <source>close bracket</source>
        <translation>fermez la parenthèse</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>divisé par</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>log base %1</source>
        <translation>logarithme de base %1</translation>
    </message>
    <message>
        <source>log base %1 of %2</source>
        <translation>logarithme de base %1 de %2</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>au carré</translation>
    </message>
    <message>
        <source>cubed</source>
        <translation>au cube</translation>
    </message>
    <message>
        <source>to the power %1</source>
        <translation>puissance %1</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>%1 (written %2)</source>
        <translation>%1 (soit %2)</translation>
    </message>
    <message>
        <source>Root: %1</source>
        <translation>Racine&#x202f;: %1</translation>
    </message>
    <message>
        <source>Roots: %1 and %2</source>
        <translation>Racines&#x202f;: %1 et %2</translation>
    </message>
    <message>
        <source>%1; kept</source>
        <translation>%1&#x202f;; conservée</translation>
    </message>
    <message>
        <source>%1 is zero there</source>
        <translation>%1 y est nul</translation>
    </message>
    <message>
        <source>%1 are zero there</source>
        <translation>%1 y sont nuls</translation>
    </message>
    <message>
        <source>%1 is negative there</source>
        <translation>%1 y est négatif</translation>
    </message>
    <message>
        <source>%1 are negative there</source>
        <translation>%1 y sont négatifs</translation>
    </message>
    <message>
        <source>%1; rejected, %2</source>
        <translation>%1&#x202f;; rejetée, %2</translation>
    </message>
    <message>
        <source>%1; rejected, %2; %3</source>
        <translation>%1&#x202f;; rejetée, %2&#x202f;; %3</translation>
    </message>
    <message>
        <source>Reduced equation: %1</source>
        <translation>Équation sans logarithmes&#x202f;: %1</translation>
    </message>
    <message>
        <source>It has no usable solution: %1</source>
        <translation>Elle n’a pas de solution utilisable&#x202f;: %1</translation>
    </message>
    <message>
        <source>Solution: %1</source>
        <translation>Conclusion&#x202f;: %1</translation>
    </message>
    <message>
        <source>%1; times -1: %2</source>
        <translation>%1&#x202f;; multipliée par -1&#x202f;: %2</translation>
    </message>
    <message>
        <source>%1; divided by %2: %3</source>
        <translation>%1&#x202f;; divisée par %2&#x202f;: %3</translation>
    </message>
    <message>
        <source>%1(A) = %2 means A = %3 = %4</source>
        <translation>%1(A) = %2 signifie A = %3 = %4</translation>
    </message>
    <message>
        <source>A sum of logarithms is the logarithm of the product</source>
        <translation>Une somme de logarithmes est le logarithme du produit</translation>
    </message>
    <message>
        <source>A difference of logarithms is the logarithm of the quotient</source>
        <translation>Une différence de logarithmes est le logarithme du quotient</translation>
    </message>
    <message>
        <source>%1; multiplied out: %2</source>
        <translation>%1&#x202f;; développée&#x202f;: %2</translation>
    </message>
    <message>
        <source>%1; cleared of the fraction: %2</source>
        <translation>%1&#x202f;; en chassant le dénominateur&#x202f;: %2</translation>
    </message>
    <message>
        <source>Equal logarithms of one base have equal arguments</source>
        <translation>Des logarithmes égaux de même base ont des arguments égaux</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1, et %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#x202f;: %2</translation>
    </message>
    <message>
        <source>The two logarithms cancel: %1 - %1 = 0 = %2, so %3</source>
        <translation>Les deux logarithmes s’annulent&#x202f;: %1 - %1 = 0 = %2, donc %3</translation>
    </message>
    <message>
        <source>%1: %2; where x ≠ 0, %3 = %4: %5</source>
        <translation>%1&#x202f;: %2&#x202f;; pour x ≠ 0, %3 = %4&#x202f;: %5</translation>
    </message>
    <message>
        <source>No x satisfies 0 = %1</source>
        <translation>Aucun x ne vérifie 0 = %1</translation>
    </message>
    <message>
        <source>The two logarithms cancel: %1 - %1 = 0, so the equation says 0 = %2</source>
        <translation>Les deux logarithmes s’annulent&#x202f;: %1 - %1 = 0, donc l’équation dit 0 = %2</translation>
    </message>
</context>
<context>
    <name>TErrorDialog</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>TExport</name>
    <message>
        <source>History not exported: the disk is full; %1 is left as it was.</source>
        <translation>Historique non exporté&#x202f;: le disque est plein&#x202f;; %1 reste tel quel.</translation>
    </message>
    <message>
        <source>History not exported: %1 cannot be written (%2).</source>
        <translation>Historique non exporté&#x202f;: %1 ne peut pas être écrit (%2).</translation>
    </message>
    <message>
        <source>History not exported: %1 is a symbolic link, and Tarnello writes no file through a link. Choose another name.</source>
        <translation>Historique non exporté&#x202f;: %1 est un lien symbolique, et Tarnello n’écrit aucun fichier à travers un lien. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>History not exported: %1 is a folder.</source>
        <translation>Historique non exporté&#x202f;: %1 est un dossier.</translation>
    </message>
    <message>
        <source>History not exported: %1 is a pipe, a socket or a device, not a file.</source>
        <translation>Historique non exporté&#x202f;: %1 est un tube, une socket ou un périphérique, pas un fichier.</translation>
    </message>
    <message>
        <source>History not exported: %1 is already there.</source>
        <translation>Historique non exporté&#x202f;: %1 existe déjà.</translation>
    </message>
    <message>
        <source>History not exported: %1 is damaged.</source>
        <translation>Historique non exporté&#x202f;: %1 est endommagé.</translation>
    </message>
    <message>
        <source>History not exported: %1 cannot be read (%2).</source>
        <translation>Historique non exporté&#x202f;: %1 ne peut pas être lu (%2).</translation>
    </message>
    <message>
        <source>History not exported: the folder %1 is not there.</source>
        <translation>Historique non exporté&#x202f;: le dossier %1 n’existe pas.</translation>
    </message>
    <message>
        <source>History not exported: no answer has been kept yet.</source>
        <translation>Historique non exporté&#x202f;: aucune réponse n’a encore été conservée.</translation>
    </message>
    <message>
        <source>History not exported: %1 is not a history file.</source>
        <translation>Historique non exporté&#x202f;: %1 n’est pas un fichier d’historique.</translation>
    </message>
    <message>
        <source>History not exported: the SQLite driver of Qt is missing (Debian package libqt6sql6-sqlite).</source>
        <translation>Historique non exporté&#x202f;: le pilote SQLite de Qt manque (paquet Debian libqt6sql6-sqlite).</translation>
    </message>
    <message>
        <source>Exporting the history…</source>
        <translation>Export de l’historique…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export history</source>
        <translation>Exporter l’historique</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Annulation…</translation>
    </message>
    <message>
        <source>History not exported: %1 belongs to another program.</source>
        <translation>Historique non exporté&#x202f;: %1 appartient à un autre programme.</translation>
    </message>
    <message>
        <source>%1 is damaged: the answers in its damaged part could not be read. The %2 that could are in the export.</source>
        <translation>%1 est endommagé&#x202f;: les réponses de sa partie endommagée n’ont pas pu être lues. Les %2 lisibles sont dans l’export.</translation>
    </message>
</context>
<context>
    <name>TFHINTS</name>
    <message>
        <source>Hints</source>
        <translation>Indices</translation>
    </message>
</context>
<context>
    <name>TFPROGRESS</name>
    <message>
        <source>Progress</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>Success rate of each series</source>
        <translation>Taux de réussite de chaque série</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Justes</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>&amp;Vue d’ensemble</translation>
    </message>
    <message>
        <source>Where you are sure</source>
        <translation>Là où vous êtes sûr</translation>
    </message>
    <message>
        <source>Accuracy of each kind at each level</source>
        <translation>Précision de chaque type à chaque niveau</translation>
    </message>
    <message>
        <source>Whether you are getting better</source>
        <translation>Si vous progressez</translation>
    </message>
    <message>
        <source>What you get wrong most</source>
        <translation>Ce que vous ratez le plus</translation>
    </message>
    <message>
        <source>The three mistakes made most often</source>
        <translation>Les trois erreurs les plus fréquentes</translation>
    </message>
    <message>
        <source>P&amp;ractise these mistakes</source>
        <translation>T&amp;ravailler ces erreurs</translation>
    </message>
    <message>
        <source>Whether you have kept at it</source>
        <translation>Si vous avez persévéré</translation>
    </message>
    <message>
        <source>&amp;Series</source>
        <translation>&amp;Séries</translation>
    </message>
    <message>
        <source>Every finished series</source>
        <translation>Chaque série terminée</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Begun</source>
        <translation>Commencée</translation>
    </message>
    <message>
        <source>Equations</source>
        <translation>Équations</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Réussite</translation>
    </message>
    <message>
        <source>Mean of 5</source>
        <translation>Moyenne sur 5</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>&amp;Mistakes</source>
        <translation>&amp;Erreurs</translation>
    </message>
    <message>
        <source>Mistakes among the last wrong answers</source>
        <translation>Erreurs parmi les dernières réponses fausses</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Fois</translation>
    </message>
    <message>
        <source>In kinds</source>
        <translation>Dans les types</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Règle</translation>
    </message>
    <message>
        <source>&amp;Days</source>
        <translation>&amp;Jours</translation>
    </message>
    <message>
        <source>Series begun on each of the last days</source>
        <translation>Séries commencées chacun des derniers jours</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Series begun</source>
        <translation>Séries commencées</translation>
    </message>
</context>
<context>
    <name>TFREVIEW</name>
    <message>
        <source>Series review</source>
        <translation>Revue de la série</translation>
    </message>
    <message>
        <source>Equations of the series</source>
        <translation>Équations de la série</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Equation</source>
        <translation>Équation</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Votre réponse</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Indices</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Diagnosis of the chosen equation</source>
        <translation>Diagnostic de l’équation choisie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>This series was practice of weak spots.</source>
        <translation>Cette série travaillait les points faibles.</translation>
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
        <translation>Équations logarithmiques</translation>
    </message>
    <message>
        <source>&amp;Number of equations</source>
        <translation>&amp;Nombre d’équations</translation>
    </message>
    <message>
        <source>Number of equations</source>
        <translation>Nombre d’équations</translation>
    </message>
    <message>
        <source>Equation number</source>
        <translation>Numéro de l’équation</translation>
    </message>
    <message>
        <source>Equation 0 / 0</source>
        <translation>Équation 0 / 0</translation>
    </message>
    <message>
        <source>Equation</source>
        <translation>Équation</translation>
    </message>
    <message>
        <source>Your solution to this equation ?</source>
        <translation>Votre solution de l’équation&#x202f;?</translation>
    </message>
    <message>
        <source> One solution:</source>
        <translation> 1 solution&#x202f;:</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source> Two solutions:</source>
        <translation> 2 solutions&#x202f;:</translation>
    </message>
    <message>
        <source>First of two solutions</source>
        <translation>Première des deux solutions</translation>
    </message>
    <message>
        <source>Second of two solutions</source>
        <translation>Seconde des deux solutions</translation>
    </message>
    <message>
        <source> No solution</source>
        <translation> Aucune solution</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Results as reduced fractions!</source>
        <translation>Résultats en fractions irréductibles&#x202f;!</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Niveau</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>&amp;Résultats</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Elementary</source>
        <translation>&amp;Élémentaire</translation>
    </message>
    <message>
        <source>&amp;Simple</source>
        <translation>&amp;Simple</translation>
    </message>
    <message>
        <source>&amp;Intermediate</source>
        <translation>&amp;Intermédiaire</translation>
    </message>
    <message>
        <source>&amp;Fraction</source>
        <translation>&amp;Fraction</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>&amp;Décimal</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;À propos</translation>
    </message>
    <message>
        <source>&amp;Review series</source>
        <translation>&amp;Revoir la série</translation>
    </message>
    <message>
        <source>&amp;Worked solution</source>
        <translation>&amp;Corrigé détaillé</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>&amp;Progrès</translation>
    </message>
    <message>
        <source>&amp;Export history…</source>
        <translation>&amp;Exporter l’historique…</translation>
    </message>
    <message>
        <source>&amp;Clear history…</source>
        <translation>E&amp;ffacer l’historique…</translation>
    </message>
    <message>
        <source>Practice &amp;weak spots</source>
        <translation>Travailler les &amp;points faibles</translation>
    </message>
    <message>
        <source>&amp;Keep history</source>
        <translation>&amp;Garder l’historique</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivante</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>Bilan</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Relancer</translation>
    </message>
</context>
<context>
    <name>TFWORKED</name>
    <message>
        <source>Worked solution</source>
        <translation>Corrigé détaillé</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Étapes</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>THistory</name>
    <message>
        <source>History is not kept: %1 is damaged and cannot be moved aside.</source>
        <translation>L’historique n’est pas conservé&#x202f;: %1 est endommagé et ne peut pas être mis de côté.</translation>
    </message>
    <message>
        <source>History is not kept: the folder %1 is a symbolic link, and the history is kept only in a folder of its own.</source>
        <translation>L’historique n’est pas conservé&#x202f;: le dossier %1 est un lien symbolique, et l’historique n’est conservé que dans un dossier à lui.</translation>
    </message>
    <message>
        <source>History is not kept: the folder %1 cannot be made.</source>
        <translation>L’historique n’est pas conservé&#x202f;: le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>History is not kept: %1 is a symbolic link; the history is never written through one.</source>
        <translation>L’historique n’est pas conservé&#x202f;: %1 est un lien symbolique&#x202f;; l’historique n’est jamais écrit à travers un lien.</translation>
    </message>
    <message>
        <source>History is not kept: %1 cannot be written; it is no file.</source>
        <translation>L’historique n’est pas conservé&#x202f;: %1 ne peut pas être écrit&#x202f;; ce n’est pas un fichier.</translation>
    </message>
    <message>
        <source>History is not kept: %1 belongs to another program and is left as it is.</source>
        <translation>L’historique n’est pas conservé&#x202f;: %1 appartient à un autre programme et reste tel quel.</translation>
    </message>
    <message>
        <source>History: %1 is damaged.</source>
        <translation>Historique&#x202f;: %1 est endommagé.</translation>
    </message>
    <message>
        <source>History is not kept: %1 cannot be written.</source>
        <translation>L’historique n’est pas conservé&#x202f;: %1 ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>History is not kept: the SQLite driver of Qt is missing (Debian package libqt6sql6-sqlite).</source>
        <translation>L’historique n’est pas conservé&#x202f;: le pilote SQLite de Qt manque (paquet Debian libqt6sql6-sqlite).</translation>
    </message>
    <message>
        <source>History is not kept: %1 was written by a newer Tarnello; it is read, never written.</source>
        <translation>L’historique n’est pas conservé&#x202f;: %1 a été écrit par un Tarnello plus récent&#x202f;; il est lu, jamais écrit.</translation>
    </message>
    <message>
        <source>History: the disk that holds %1 is full; this equation is not kept.</source>
        <translation>Historique&#x202f;: le disque qui contient %1 est plein&#x202f;; cette équation n’est pas conservée.</translation>
    </message>
    <message>
        <source>History: another program is holding the file; what is answered now is kept as soon as it lets go.</source>
        <translation>Historique&#x202f;: un autre programme tient le fichier&#x202f;; ce qui est répondu maintenant sera conservé dès qu’il le lâche.</translation>
    </message>
    <message>
        <source>History: the disk is full; this equation is not kept.</source>
        <translation>Historique&#x202f;: le disque est plein&#x202f;; cette équation n’est pas conservée.</translation>
    </message>
    <message>
        <source>History: %1 could not be written (%2).</source>
        <translation>Historique&#x202f;: %1 n’a pas pu être écrit (%2).</translation>
    </message>
    <message>
        <source>History: the answers are removed, but another program reading the history keeps them on the disk until it closes.</source>
        <translation>Historique&#x202f;: les réponses sont supprimées, mais un autre programme qui lit l’historique les garde sur le disque jusqu’à sa fermeture.</translation>
    </message>
    <message>
        <source>History: the answers are removed, but %1 cannot be removed.</source>
        <translation>Historique&#x202f;: les réponses sont supprimées, mais %1 ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>History is not kept: the disk that holds %1 is full.</source>
        <translation>L’historique n’est pas conservé&#x202f;: le disque qui contient %1 est plein.</translation>
    </message>
</context>
<context>
    <name>TfHints</name>
    <message>
        <source>Hints</source>
        <translation>Indices</translation>
    </message>
</context>
<context>
    <name>TfProgress</name>
    <message>
        <source>Outside the domain</source>
        <translation>Hors de l’ensemble de définition</translation>
    </message>
    <message>
        <source>Every argument of a logarithm must be positive: check each root in the equation as it was given.</source>
        <translation>Chaque argument d’un logarithme doit être positif&#x202f;: vérifiez chaque racine dans l’équation telle qu’elle était donnée.</translation>
    </message>
    <message>
        <source>A solution left out</source>
        <translation>Une solution oubliée</translation>
    </message>
    <message>
        <source>A quadratic can have two roots: give each one that lies in the domain.</source>
        <translation>Une équation du second degré peut avoir deux racines&#x202f;: donnez chacune de celles qui appartiennent à l’ensemble de définition.</translation>
    </message>
    <message>
        <source>A value too many</source>
        <translation>Une valeur de trop</translation>
    </message>
    <message>
        <source>Keep only the roots that lie in the domain; the others are no solution.</source>
        <translation>Ne gardez que les racines qui appartiennent à l’ensemble de définition&#x202f;; les autres ne sont pas solutions.</translation>
    </message>
    <message>
        <source>A wrong value beside a right one</source>
        <translation>Une valeur fausse à côté d’une juste</translation>
    </message>
    <message>
        <source>Put each value back into the equation before you answer with it.</source>
        <translation>Remplacez chaque valeur dans l’équation avant de répondre avec elle.</translation>
    </message>
    <message>
        <source>&quot;No solution&quot; too early</source>
        <translation>«&#x202f;Aucune solution&#x202f;» trop tôt</translation>
    </message>
    <message>
        <source>Solve the equation first: say no solution only when no root lies in the domain.</source>
        <translation>Résolvez d’abord l’équation&#x202f;: ne répondez «&#x202f;aucune solution&#x202f;» que si aucune racine n’appartient à l’ensemble de définition.</translation>
    </message>
    <message>
        <source>Roots the domain rules out</source>
        <translation>Racines exclues par l’ensemble de définition</translation>
    </message>
    <message>
        <source>When the domain rules out every root, the answer is no solution.</source>
        <translation>Quand l’ensemble de définition exclut toutes les racines, la réponse est «&#x202f;aucune solution&#x202f;».</translation>
    </message>
    <message>
        <source>Sum of logarithms</source>
        <translation>Somme de logarithmes</translation>
    </message>
    <message>
        <source>A sum of logarithms is the logarithm of the product: log(A) + log(B) = log(A·B).</source>
        <translation>Une somme de logarithmes est le logarithme du produit&#x202f;: log(A) + log(B) = log(A·B).</translation>
    </message>
    <message>
        <source>Difference of logarithms</source>
        <translation>Différence de logarithmes</translation>
    </message>
    <message>
        <source>A difference of logarithms is the logarithm of the quotient: log(A) - log(B) = log(A/B).</source>
        <translation>Une différence de logarithmes est le logarithme du quotient&#x202f;: log(A) - log(B) = log(A/B).</translation>
    </message>
    <message>
        <source>Logarithm equal to a number</source>
        <translation>Logarithme égal à un nombre</translation>
    </message>
    <message>
        <source>log_b(A) = n means A = bⁿ: the base raised to the number, not multiplied by it.</source>
        <translation>log_b(A) = n signifie A = bⁿ&#x202f;: la base élevée à la puissance du nombre, pas multipliée par lui.</translation>
    </message>
    <message>
        <source>The sign</source>
        <translation>Le signe</translation>
    </message>
    <message>
        <source>A term that changes sides changes its sign: keep track of each minus.</source>
        <translation>Un terme qui change de membre change de signe&#x202f;: surveillez chaque moins.</translation>
    </message>
    <message>
        <source>Cut off, not rounded</source>
        <translation>Tronqué, pas arrondi</translation>
    </message>
    <message>
        <source>Round the last decimal place: 0.667, not 0.666, for two thirds.</source>
        <translation>Arrondissez la dernière décimale&#x202f;: 0,667 et non 0,666 pour deux tiers.</translation>
    </message>
    <message>
        <source>Too few decimal places</source>
        <translation>Trop peu de décimales</translation>
    </message>
    <message>
        <source>Give decimals to three places, rounded.</source>
        <translation>Donnez les nombres décimaux arrondis à trois décimales.</translation>
    </message>
    <message>
        <source>The decimal separator</source>
        <translation>Le séparateur décimal</translation>
    </message>
    <message>
        <source>Write decimals with the separator of your regional settings.</source>
        <translation>Écrivez les nombres décimaux avec le séparateur de vos paramètres régionaux.</translation>
    </message>
    <message>
        <source>A fraction not reduced</source>
        <translation>Une fraction non irréductible</translation>
    </message>
    <message>
        <source>Reduce each fraction to lowest terms: 6/8 is written 3/4.</source>
        <translation>Rendez chaque fraction irréductible&#x202f;: 6/8 s’écrit 3/4.</translation>
    </message>
    <message>
        <source>A decimal for a fraction</source>
        <translation>Un nombre décimal au lieu d’une fraction</translation>
    </message>
    <message>
        <source>When fractions are asked for, write 3/4 rather than 0.75.</source>
        <translation>Quand des fractions sont demandées, écrivez 3/4 plutôt que 0,75.</translation>
    </message>
    <message>
        <source>Right values, other form</source>
        <translation>Bonnes valeurs, autre forme</translation>
    </message>
    <message>
        <source>The values were right: write them in the form the boxes ask for.</source>
        <translation>Les valeurs étaient justes&#x202f;: écrivez-les sous la forme que demandent les cases.</translation>
    </message>
    <message>
        <source>The worked solution of such an equation shows each step.</source>
        <translation>Le corrigé détaillé d’une telle équation montre chaque étape.</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#x202f;%</translation>
    </message>
    <message>
        <source>Days practised</source>
        <translation>Jours d’entraînement</translation>
    </message>
    <message>
        <source>Practising your mistakes: %1.</source>
        <translation>Travail de vos erreurs&#x202f;: %1.</translation>
    </message>
    <message>
        <source>Equal arguments</source>
        <translation>Arguments égaux</translation>
    </message>
    <message>
        <source>Logarithm = number</source>
        <translation>Logarithme = nombre</translation>
    </message>
    <message>
        <source>Three logarithms</source>
        <translation>Trois logarithmes</translation>
    </message>
    <message>
        <source>Sum or difference = number</source>
        <translation>Somme ou différence = nombre</translation>
    </message>
    <message>
        <source>Elementary</source>
        <translation>Élémentaire</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermédiaire</translation>
    </message>
    <message>
        <source>not yet tried</source>
        <translation>pas encore essayé</translation>
    </message>
    <message>
        <source>practising</source>
        <translation>en cours</translation>
    </message>
    <message>
        <source>sure</source>
        <translation>sûr</translation>
    </message>
    <message>
        <source>not at this level</source>
        <translation>pas à ce niveau</translation>
    </message>
    <message>
        <source>%1
%2 of %3
%4</source>
        <translation>%1
%2 sur %3
%4</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The share right over the last %1 answers of each kind at each level, with the count and the stage: not yet tried, practising, or sure (%2 answers or more, %3% of them right).</source>
        <translation>La part de réponses justes parmi les %1 dernières de chaque type à chaque niveau, avec le nombre et l’étape&#x202f;: pas encore essayé, en cours ou sûr (%2 réponses ou plus, dont %3&#x202f;% justes).</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Réussite</translation>
    </message>
    <message>
        <source>Mean of the last 5</source>
        <translation>Moyenne des 5 dernières</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>weak spots</source>
        <translation>points faibles</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Series, %1</source>
        <translation>Séries, %1</translation>
    </message>
    <message>
        <source>Series, %1 to %2</source>
        <translation>Séries, du %1 au %2</translation>
    </message>
    <message>
        <source>No series finished yet.</source>
        <translation>Aucune série terminée pour l’instant.</translation>
    </message>
    <message>
        <source>Series %1 to %2. The last scored %3, the mean of the last five is %4; the lowest was %5 in series %6, the highest %7 in series %8. The Series tab lists each.</source>
        <translation>Séries %1 à %2. La dernière a obtenu %3, la moyenne des cinq dernières est %4&#x202f;; la plus basse était %5 à la série %6, la plus haute %7 à la série %8. L’onglet Séries les liste toutes.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No wrong answers yet.</source>
        <translation>Aucune réponse fausse pour l’instant.</translation>
    </message>
    <message>
        <source>None of your last wrong answers shows a mistake with a rule of its own; the worked solution shows each step.</source>
        <translation>Aucune de vos dernières réponses fausses ne montre une erreur ayant sa propre règle&#x202f;; le corrigé détaillé montre chaque étape.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;%1. %2&lt;/b&gt;, %3 of the last %4 wrong answers, in %5.&lt;br&gt;%6&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;%1. %2&lt;/b&gt;, %3 des %4 dernières réponses fausses, dans %5.&lt;br&gt;%6&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Starts a series whose equations are of the kinds where these mistakes were made.</source>
        <translation>Lance une série dont les équations sont des types où ces erreurs ont été faites.</translation>
    </message>
    <message>
        <source>Current run: 1 day.</source>
        <translation>Série en cours&#x202f;: 1 jour.</translation>
    </message>
    <message numerus="yes">
        <source>Current run: %n days in a row.</source>
        <translation>
            <numerusform>Série en cours&#x202f;: %n jour d’affilée.</numerusform>
            <numerusform>Série en cours&#x202f;: %n jours d’affilée.</numerusform>
        </translation>
    </message>
    <message>
        <source>Practised on %1 of the last %2 days.</source>
        <translation>Entraînement %1 des %2 derniers jours.</translation>
    </message>
    <message>
        <source>From %1 to %2; the Days tab lists each day.</source>
        <translation>Du %1 au %2&#x202f;; l’onglet Jours liste chaque jour.</translation>
    </message>
    <message>
        <source>The grid looks at the last %1 answers of each kind at each level, the mistakes at the last %2 wrong answers; an equation passed over counts as not right.</source>
        <translation>La grille porte sur les %1 dernières réponses de chaque type à chaque niveau, les erreurs sur les %2 dernières réponses fausses&#x202f;; une équation passée compte comme fausse.</translation>
    </message>
    <message>
        <source>No answers in the history yet.</source>
        <translation>Aucune réponse dans l’historique pour l’instant.</translation>
    </message>
</context>
<context>
    <name>TfReview</name>
    <message>
        <source>not answered</source>
        <translation>sans réponse</translation>
    </message>
    <message>
        <source>correct</source>
        <translation>juste</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>fausse</translation>
    </message>
</context>
<context>
    <name>TfTarnello</name>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>«&#x202f;%1&#x202f;» n’est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Close Ovasto</source>
        <translation>Fermer Ovasto</translation>
    </message>
    <message>
        <source>A series is in progress. Close the window and lose it?</source>
        <translation>Une série est en cours. Fermer la fenêtre et la perdre&#x202f;?</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Results as numbers rounded to 3 decimals!</source>
        <translation>Résultats arrondis à 3 décimales&#x202f;!</translation>
    </message>
    <message>
        <source>About &quot;Tarnello&quot;</source>
        <translation>À propos de «&#x202f;Tarnello&#x202f;»</translation>
    </message>
    <message>
        <source>Ovasto: Logarithm equations.

Version %1

%2</source>
        <translation>Ovasto&#x202f;: équations logarithmiques.

Version %1

%2</translation>
    </message>
    <message>
        <source>Enter a number of equations from 1 upwards.</source>
        <translation>Saisissez un nombre d’équations à partir de 1.</translation>
    </message>
    <message>
        <source>Equation %1 / %2</source>
        <translation>Équation %1 / %2</translation>
    </message>
    <message>
        <source>Correct answers = %1; Success = %2%</source>
        <translation>Bonnes réponses = %1&#x202f;; réussite = %2&#x202f;%</translation>
    </message>
    <message>
        <source>Your answer is correct!</source>
        <translation>Votre réponse est juste&#x202f;!</translation>
    </message>
    <message>
        <source>False! Correct answer: %1</source>
        <translation>Faux&#x202f;! Bonne réponse&#x202f;: %1</translation>
    </message>
    <message>
        <source>Practice weak spots</source>
        <translation>Travailler les points faibles</translation>
    </message>
    <message>
        <source>There are no answers of this level in the history yet, so this series draws its equations as the level does.</source>
        <translation>L’historique ne contient encore aucune réponse de ce niveau&#x202f;; cette série tire donc ses équations comme le niveau le fait.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>The history file was damaged. It has been moved aside as
%1
and a new history started; nothing was deleted.</source>
        <translation>Le fichier d’historique était endommagé. Il a été mis de côté sous le nom
%1
et un nouvel historique a été commencé&#x202f;; rien n’a été supprimé.</translation>
    </message>
    <message>
        <source>%1
The series goes on.</source>
        <translation>%1
La série continue.</translation>
    </message>
    <message>
        <source>Every answer is kept in a history on this computer, %1; Options, Keep history turns that off.</source>
        <translation>Chaque réponse est conservée dans un historique sur cet ordinateur, %1&#x202f;; Options, Garder l’historique le désactive.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>Export history</source>
        <translation>Exporter l’historique</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The history is in %1.</source>
        <translation>L’historique est dans %1.</translation>
    </message>
    <message>
        <source>Remove every answer and every series from the history? This cannot be undone.</source>
        <translation>Supprimer toutes les réponses et toutes les séries de l’historique&#x202f;? C’est irréversible.</translation>
    </message>
    <message>
        <source>

The damaged copies set aside beside it (%1) are removed too.</source>
        <translation>

Les copies endommagées mises de côté à ses côtés (%1) sont supprimées aussi.</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Effacer l’historique</translation>
    </message>
    <message>
        <source>Progress cannot be shown: its part of Tarnello, the plugin %1, is not installed (looked for in %2). Installing the package tarnello again brings it back; the drill goes on without it.</source>
        <translation>Les progrès ne peuvent pas être affichés&#x202f;: leur partie de Tarnello, le module %1, n’est pas installée (cherchée dans %2). Réinstaller le paquet tarnello la rétablit&#x202f;; l’entraînement continue sans elle.</translation>
    </message>
    <message>
        <source>Progress cannot be shown: its plugin %1 cannot be loaded (%2). Qt Charts (Debian package libqt6charts6) may be missing; the drill goes on without it.</source>
        <translation>Les progrès ne peuvent pas être affichés&#x202f;: leur module %1 ne peut pas être chargé (%2). Qt Charts (paquet Debian libqt6charts6) manque peut-être&#x202f;; l’entraînement continue sans eux.</translation>
    </message>
    <message>
        <source>Equation %1 of %2: %3. %4</source>
        <translation>Équation %1 sur %2&#x202f;: %3. %4</translation>
    </message>
    <message>
        <source>A series is in progress; its answers so far are kept in the history. Close the window and leave the series without a score?</source>
        <translation>Une série est en cours&#x202f;; ses réponses jusqu’ici sont conservées dans l’historique. Fermer la fenêtre et quitter la série sans score&#x202f;?</translation>
    </message>
    <message>
        <source>Practice of weak spots: the kinds you get wrong most come most.</source>
        <translation>Travail des points faibles&#x202f;: les types que vous ratez le plus reviennent le plus.</translation>
    </message>
    <message>
        <source>Practice weak spots is on: the next series draws most the kinds you get wrong most.</source>
        <translation>Travailler les points faibles est activé&#x202f;: la prochaine série tire surtout les types que vous ratez le plus.</translation>
    </message>
    <message>
        <source>Practise these mistakes</source>
        <translation>Travailler ces erreurs</translation>
    </message>
    <message>
        <source>A series is in progress. End it without its score and start the practice?</source>
        <translation>Une série est en cours. La terminer sans son score et commencer l’entraînement&#x202f;?</translation>
    </message>
    <message>
        <source>%1
You can practise as before.</source>
        <translation>%1
Vous pouvez vous entraîner comme avant.</translation>
    </message>
    <message>
        <source>No answer can be kept in the history on this computer, %1, at the moment.</source>
        <translation>Aucune réponse ne peut être conservée pour l’instant dans l’historique sur cet ordinateur, %1.</translation>
    </message>
    <message>
        <source>Options, Keep history is off: no answer is kept until it is turned on again. The history so far is on this computer, %1.</source>
        <translation>Options, Garder l’historique est désactivé&#x202f;: aucune réponse n’est conservée tant qu’il n’est pas réactivé. L’historique jusqu’ici est sur cet ordinateur, %1.</translation>
    </message>
    <message>
        <source>Another program is holding the history file: what was answered since it took hold waits to be stored and is not in the export.</source>
        <translation>Un autre programme tient le fichier d’historique&#x202f;: ce qui a été répondu depuis attend d’être conservé et n’est pas dans l’export.</translation>
    </message>
</context>
<context>
    <name>TfWorked</name>
    <message>
        <source>Steps</source>
        <translation>Étapes</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnostic</translation>
    </message>
</context>
</TS>
