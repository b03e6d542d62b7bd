<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Diagnosis</name>
    <message>
        <source>1 decimal place</source>
        <translation>1 cifra decimal</translation>
    </message>
    <message>
        <source>%1 decimal places</source>
        <translation>%1 cifras decimales</translation>
    </message>
    <message>
        <source>results are asked for as reduced fractions</source>
        <translation>los resultados se piden como fracciones irreducibles</translation>
    </message>
    <message>
        <source>whole numbers are asked for without decimals or fractions</source>
        <translation>los números enteros se piden sin decimales ni fracciones</translation>
    </message>
    <message>
        <source>results are asked for as decimals rounded to 3 places, with &quot;%1&quot; as separator</source>
        <translation>los resultados se piden como decimales redondeados a 3 cifras, con «%1» como separador</translation>
    </message>
    <message>
        <source>results are asked for as decimals, with &quot;%1&quot; as separator</source>
        <translation>los resultados se piden como decimales, con «%1» como separador</translation>
    </message>
    <message>
        <source>a blank before it</source>
        <translation>un espacio delante</translation>
    </message>
    <message>
        <source>%1 blanks before it</source>
        <translation>%1 espacios delante</translation>
    </message>
    <message>
        <source>a blank after it</source>
        <translation>un espacio detrás</translation>
    </message>
    <message>
        <source>%1 blanks after it</source>
        <translation>%1 espacios detrás</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1 is right in value, but the box takes the value alone: %2.</source>
        <translation>%1 tiene el valor correcto, pero la casilla solo lleva el valor: %2.</translation>
    </message>
    <message>
        <source>the box takes the value alone</source>
        <translation>la casilla solo lleva el valor</translation>
    </message>
    <message>
        <source>%1 is right, but %2 holds %3.</source>
        <translation>%1 es correcto, pero %2 contiene %3.</translation>
    </message>
    <message>
        <source>the box takes the value without blanks</source>
        <translation>la casilla lleva el valor sin espacios</translation>
    </message>
    <message>
        <source>%1 is not reduced: it is %2.</source>
        <translation>%1 no es irreducible: es %2.</translation>
    </message>
    <message>
        <source>%1 is right in value, but results are asked for as reduced fractions: %2.</source>
        <translation>%1 tiene el valor correcto, pero los resultados se piden como fracciones irreducibles: %2.</translation>
    </message>
    <message>
        <source>%1 is written with &quot;%2&quot;, but the decimal separator here is &quot;%3&quot;: %4.</source>
        <translation>%1 está escrito con «%2», pero aquí el separador decimal es «%3»: %4.</translation>
    </message>
    <message>
        <source>%1 is right in value, but it is written %2.</source>
        <translation>%1 tiene el valor correcto, pero se escribe %2.</translation>
    </message>
    <message>
        <source>%1 is right in value, but %2: %3.</source>
        <translation>%1 tiene el valor correcto, pero %2: %3.</translation>
    </message>
    <message>
        <source>%1 is %2 cut off after %3, but results are asked for as reduced fractions: %4.</source>
        <translation>%1 es %2 truncado tras %3, pero los resultados se piden como fracciones irreducibles: %4.</translation>
    </message>
    <message>
        <source>%1 is %2 rounded to %3, but results are asked for as reduced fractions: %4.</source>
        <translation>%1 es %2 redondeado a %3, pero los resultados se piden como fracciones irreducibles: %4.</translation>
    </message>
    <message>
        <source>%1 is cut off after %2; written in full it is %3.</source>
        <translation>%1 está truncado tras %2; escrito completo es %3.</translation>
    </message>
    <message>
        <source>%1 is cut off after 3 decimal places instead of rounded: %2.</source>
        <translation>%1 está truncado tras 3 cifras decimales en vez de redondeado: %2.</translation>
    </message>
    <message>
        <source>%1 is cut off after %2, where results are rounded to 3 places: %3.</source>
        <translation>%1 está truncado tras %2, cuando los resultados se redondean a 3 cifras: %3.</translation>
    </message>
    <message>
        <source>%1 is rounded to %2; the solution is exactly %3.</source>
        <translation>%1 está redondeado a %2; la solución es exactamente %3.</translation>
    </message>
    <message>
        <source>%1 is rounded to %2, where results are rounded to 3 places: %3.</source>
        <translation>%1 está redondeado a %2, cuando los resultados se redondean a 3 cifras: %3.</translation>
    </message>
    <message>
        <source>but there %1, so %2 are not defined.</source>
        <translation>pero en ese punto %1, así que %2 no están definidos.</translation>
    </message>
    <message>
        <source>but there %1, so %2 is not defined.</source>
        <translation>pero en ese punto %1, así que %2 no está definido.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>«%1» no es un número.</translation>
    </message>
    <message>
        <source>x = %1 is the root of the equation without logarithms, %2</source>
        <translation>x = %1 es la raíz de la ecuación sin logaritmos, %2</translation>
    </message>
    <message>
        <source>x = %1 solves %2, %3</source>
        <translation>x = %1 resuelve %2, %3</translation>
    </message>
    <message>
        <source>x = %1 rounds a root of %2, %3</source>
        <translation>x = %1 redondea una raíz de %2, %3</translation>
    </message>
    <message>
        <source>x = %1 has the sign flipped: the solution is x = %2.</source>
        <translation>x = %1 tiene el signo cambiado: la solución es x = %2.</translation>
    </message>
    <message>
        <source>x = %1 has the sign flipped: one of the solutions is x = %2.</source>
        <translation>x = %1 tiene el signo cambiado: una de las soluciones es x = %2.</translation>
    </message>
    <message>
        <source>x = %1 is not a solution, and none of the usual slips leads to it; the worked solution shows each step.</source>
        <translation>x = %1 no es una solución, y ninguno de los errores habituales lleva a ella; la solución detallada muestra cada paso.</translation>
    </message>
    <message>
        <source>There is no solution: x = %1 is the only candidate, %2</source>
        <translation>No hay solución: x = %1 es el único candidato, %2</translation>
    </message>
    <message>
        <source>There is no solution: %1 gives x = %2, %3</source>
        <translation>No hay solución: %1 da x = %2, %3</translation>
    </message>
    <message>
        <source>There is no solution: %1 gives x = %2 and x = %3, but %4 and %5, so neither lies inside the domain.</source>
        <translation>No hay solución: %1 da x = %2 y x = %3, pero %4 y %5, así que ninguna está en el dominio.</translation>
    </message>
    <message>
        <source>There are two solutions, x = %1 and x = %2: they round the roots of %3, and every argument is positive at each.</source>
        <translation>Hay dos soluciones, x = %1 y x = %2: redondean las raíces de %3, y todo argumento es positivo en cada una.</translation>
    </message>
    <message>
        <source>There are two solutions, x = %1 and x = %2: both solve %3, and every argument is positive at each.</source>
        <translation>Hay dos soluciones, x = %1 y x = %2: ambas resuelven %3, y todo argumento es positivo en cada una.</translation>
    </message>
    <message>
        <source>there %1 is positive.</source>
        <translation>en ese punto %1 es positivo.</translation>
    </message>
    <message>
        <source>there %1 are positive.</source>
        <translation>en ese punto %1 son positivos.</translation>
    </message>
    <message>
        <source>There is a solution, x = %1: %2</source>
        <translation>Hay una solución, x = %1: %2</translation>
    </message>
    <message>
        <source>There is a solution, x = %1: it rounds the root of %2, and %3</source>
        <translation>Hay una solución, x = %1: redondea la raíz de %2, y %3</translation>
    </message>
    <message>
        <source>There is a solution, x = %1: it solves %2, and %3</source>
        <translation>Hay una solución, x = %1: resuelve %2, y %3</translation>
    </message>
    <message>
        <source>the box</source>
        <translation>la casilla</translation>
    </message>
    <message>
        <source>the first box</source>
        <translation>la primera casilla</translation>
    </message>
    <message>
        <source>the second box</source>
        <translation>la segunda casilla</translation>
    </message>
    <message>
        <source>This equation has no usable solution.</source>
        <translation>Esta ecuación no tiene ninguna solución utilizable.</translation>
    </message>
    <message>
        <source>No answer was chosen: one solution, two solutions or no solution.</source>
        <translation>No se eligió ninguna respuesta: una solución, dos soluciones o sin solución.</translation>
    </message>
    <message>
        <source>The answer box was left empty.</source>
        <translation>La casilla de respuesta se dejó vacía.</translation>
    </message>
    <message>
        <source>Both answer boxes were left empty.</source>
        <translation>Las dos casillas de respuesta se dejaron vacías.</translation>
    </message>
    <message>
        <source>Right values, written in another form: %1, here %2.</source>
        <translation>Valores correctos, escritos de otra forma: %1, aquí %2.</translation>
    </message>
    <message>
        <source>Right value, written in another form: %1, here %2.</source>
        <translation>Valor correcto, escrito de otra forma: %1, aquí %2.</translation>
    </message>
    <message>
        <source>The values are right, but two values in one box are written with a semicolon and a blank between them: %1.</source>
        <translation>Los valores son correctos, pero dos valores en una casilla se escriben separados por un punto y coma y un espacio: %1.</translation>
    </message>
    <message>
        <source>%1 is one solution; the other, %2, lies inside the domain too.</source>
        <translation>%1 es una solución; la otra, %2, también está en el dominio.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 is the only solution, but two were claimed with one box left empty.</source>
        <translation>%1 es la única solución, pero se marcaron dos con una casilla vacía.</translation>
    </message>
    <message>
        <source>%1 is the only solution, given twice.</source>
        <translation>%1 es la única solución, dada dos veces.</translation>
    </message>
    <message>
        <source>%1 is given twice; the other solution, %2, lies inside the domain too.</source>
        <translation>%1 está dada dos veces; la otra solución, %2, también está en el dominio.</translation>
    </message>
    <message>
        <source>%1 is the only solution.</source>
        <translation>%1 es la única solución.</translation>
    </message>
    <message>
        <source>There are two solutions, %1 and %2.</source>
        <translation>Hay dos soluciones, %1 y %2.</translation>
    </message>
    <message>
        <source>%1 is right, but the other value is not. %2</source>
        <translation>%1 es correcto, pero el otro valor no. %2</translation>
    </message>
    <message>
        <source>x = %1 solves %2</source>
        <translation>x = %1 resuelve %2</translation>
    </message>
    <message>
        <source>x = %1 rounds a root of %2</source>
        <translation>x = %1 redondea una raíz de %2</translation>
    </message>
    <message>
        <source>%1, as if %2(A) = %3 meant A = %4. But %2(A) = %3 means A = %5 = %6.</source>
        <translation>%1, como si %2(A) = %3 significara A = %4. Pero %2(A) = %3 significa A = %5 = %6.</translation>
    </message>
    <message>
        <source>%1, as if %2(A) + %2(B) were %2(A + B). But a sum of logarithms is the logarithm of the product: %2(A) + %2(B) = %2(A·B).</source>
        <translation>%1, como si %2(A) + %2(B) fuera %2(A + B). Pero una suma de logaritmos es el logaritmo del producto: %2(A) + %2(B) = %2(A·B).</translation>
    </message>
    <message>
        <source>%1, as if %2(A) - %2(B) were %2(A - B). But a difference of logarithms is the logarithm of the quotient: %2(A) - %2(B) = %2(A / B).</source>
        <translation>%1, como si %2(A) - %2(B) fuera %2(A - B). Pero una diferencia de logaritmos es el logaritmo del cociente: %2(A) - %2(B) = %2(A / B).</translation>
    </message>
    <message>
        <source>There is a solution, x = %1, and every argument is positive there.</source>
        <translation>Hay una solución, x = %1, y en ella todo argumento es positivo.</translation>
    </message>
    <message>
        <source>%1 at x = %2</source>
        <translation>%1 en x = %2</translation>
    </message>
    <message>
        <source>x = %1 takes %2(A) = %3 to mean A = %4. But %2(A) = %3 means A = %5 = %6.</source>
        <translation>x = %1 toma %2(A) = %3 como A = %4. Pero %2(A) = %3 significa A = %5 = %6.</translation>
    </message>
    <message>
        <source>x = %1 is not a solution, and none of the usual slips leads to it.</source>
        <translation>x = %1 no es una solución, y ninguno de los errores habituales lleva a ella.</translation>
    </message>
    <message>
        <source>There is a solution, x = %1: it rounds a root of %2, and %3</source>
        <translation>Hay una solución, x = %1: redondea una raíz de %2, y %3</translation>
    </message>
    <message>
        <source>x = %1 comes from clearing the fraction instead of cancelling it, %2</source>
        <translation>x = %1 sale de quitar el denominador en lugar de simplificar, %2</translation>
    </message>
    <message>
        <source>x = %1 rounds a root that comes from clearing the fraction instead of cancelling it, %2</source>
        <translation>x = %1 redondea una raíz que sale de quitar el denominador en lugar de simplificar, %2</translation>
    </message>
    <message>
        <source>There is no solution: the two logarithms cancel, so the equation says 0 = %1, which no x satisfies.</source>
        <translation>No hay solución: los dos logaritmos se anulan, así que la ecuación dice 0 = %1, y ningún x lo cumple.</translation>
    </message>
    <message>
        <source>two values in one box are written with a semicolon and a blank between them</source>
        <translation>dos valores en una casilla se escriben separados por un punto y coma y un espacio</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Every argument is a positive number, so each logarithm is defined.</source>
        <translation>Cada argumento es un número positivo, así que cada logaritmo está definido.</translation>
    </message>
    <message>
        <source>Each argument must be positive: %1. Check which x satisfies both.</source>
        <translation>Cada argumento debe ser positivo: %1. Comprueba qué x cumple ambas.</translation>
    </message>
    <message>
        <source>Each argument must be positive: %1. Check which x satisfies them all.</source>
        <translation>Cada argumento debe ser positivo: %1. Comprueba qué x las cumple todas.</translation>
    </message>
    <message>
        <source>The argument must be positive: %1.</source>
        <translation>El argumento debe ser positivo: %1.</translation>
    </message>
    <message>
        <source>The argument must be positive: %1, that is %2.</source>
        <translation>El argumento debe ser positivo: %1, es decir, %2.</translation>
    </message>
    <message>
        <source>Each argument must be positive: %1, so %2.</source>
        <translation>Cada argumento debe ser positivo: %1, así que %2.</translation>
    </message>
    <message>
        <source>Reduced equation: %1. It has no usable solution: %2.</source>
        <translation>Ecuación sin logaritmos: %1. No tiene ninguna solución utilizable: %2.</translation>
    </message>
    <message>
        <source>Reduced equation: %1. Its root before the domain check: %2. No x makes every argument positive.</source>
        <translation>Ecuación sin logaritmos: %1. Su raíz antes de comprobar el dominio: %2. Ningún x hace positivos todos los argumentos.</translation>
    </message>
    <message>
        <source>Reduced equation: %1. Its root before the domain check: %2.</source>
        <translation>Ecuación sin logaritmos: %1. Su raíz antes de comprobar el dominio: %2.</translation>
    </message>
    <message>
        <source>Reduced equation: %1. Its roots before the domain check: %2. No x makes every argument positive.</source>
        <translation>Ecuación sin logaritmos: %1. Sus raíces antes de comprobar el dominio: %2. Ningún x hace positivos todos los argumentos.</translation>
    </message>
    <message>
        <source>Reduced equation: %1. Its roots before the domain check: %2.</source>
        <translation>Ecuación sin logaritmos: %1. Sus raíces antes de comprobar el dominio: %2.</translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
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
        <translation>--separator «%1» no válido: las fuentes de pdflatex no pueden dibujarlo</translation>
    </message>
    <message>
        <source>Learner %1 of %2, class seed %3</source>
        <translation>Alumno %1 de %2, semilla de la clase %3</translation>
    </message>
    <message>
        <source>Write each solution as a decimal rounded to three places, such as %1.</source>
        <translation>Escribe cada solución como decimal redondeado a tres cifras, por ejemplo %1.</translation>
    </message>
    <message>
        <source>Two solutions go smaller first; write %1 in a box that no solution fills.</source>
        <translation>Con dos soluciones, primero la menor; escribe %1 en una casilla que no llena ninguna solución.</translation>
    </message>
    <message>
        <source>Prints a worksheet of logarithm equations with its answer key, with --pdf writes it as an A4 PDF, with --latex as a LaTeX document, with --moodle or --stack as questions for Moodle, or with --tsv prints one line per equation: the equation, a tab, the solution. A FILE of &quot;-&quot; is the standard output.</source>
        <translation>Imprime una hoja de ecuaciones logarítmicas con sus soluciones, la escribe con --pdf como PDF A4, con --latex como documento LaTeX, con --moodle o --stack como preguntas para Moodle, o imprime con --tsv una línea por ecuación: la ecuación, un tabulador, la solución. Un ARCHIVO «-» es la salida estándar.</translation>
    </message>
    <message>
        <source>The worksheet as a LaTeX document of the exam class in FILE, each equation with its solution; \printanswers shows them.</source>
        <translation>La hoja como documento LaTeX de la clase exam en ARCHIVO, cada ecuación con su solución; \printanswers las muestra.</translation>
    </message>
    <message>
        <source>The equations as a Moodle XML question bank in FILE: one Cloze question each, with its worked solution and hints.</source>
        <translation>Las ecuaciones como banco de preguntas Moodle XML en ARCHIVO: una pregunta Cloze cada una, con su solución detallada y sus pistas.</translation>
    </message>
    <message>
        <source>The equations as STACK questions in Moodle XML in FILE, each answer checked as a set.</source>
        <translation>Las ecuaciones como preguntas STACK en Moodle XML en ARCHIVO, cada respuesta comprobada como conjunto.</translation>
    </message>
    <message>
        <source>--%1 and --%2 cannot be used together</source>
        <translation>--%1 y --%2 no se pueden usar juntos</translation>
    </message>
    <message>
        <source>cannot write --%1 &quot;%2&quot;: %3</source>
        <translation>no se puede escribir --%1 «%2»: %3</translation>
    </message>
    <message>
        <source>no file name given</source>
        <translation>no se ha dado ningún nombre de archivo</translation>
    </message>
    <message>
        <source>%1, not a regular file</source>
        <translation>%1, no un archivo normal</translation>
    </message>
    <message>
        <source>Learner %1 of %2, seed %3</source>
        <translation>Alumno %1 de %2, semilla %3</translation>
    </message>
    <message>
        <source>%1, continued</source>
        <translation>%1, continuación</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Tarnello worksheet</source>
        <translation>Hoja de ejercicios de Tarnello</translation>
    </message>
    <message>
        <source>pdflatex prints it with each solution. Without the line \printanswers each solution leaves room to work instead: the learners&apos; sheets.</source>
        <translation>pdflatex la imprime con cada solución. Sin la línea \printanswers cada solución deja en su lugar espacio para trabajar: las hojas de los alumnos.</translation>
    </message>
    <message>
        <source>Tarnello worksheet, seed %1</source>
        <translation>Hoja de Tarnello, semilla %1</translation>
    </message>
    <message>
        <source>level %1, seed %2</source>
        <translation>nivel %1, semilla %2</translation>
    </message>
    <message>
        <source>Write each solution as a whole number or a reduced fraction, such as 3/4.</source>
        <translation>Escribe cada solución como número entero o fracción irreducible, por ejemplo 3/4.</translation>
    </message>
    <message>
        <source>Solve: %1</source>
        <translation>Resuelve: %1</translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>nivel %1</translation>
    </message>
    <message>
        <source>equal arguments</source>
        <translation>argumentos iguales</translation>
    </message>
    <message>
        <source>logarithm = number</source>
        <translation>logaritmo = número</translation>
    </message>
    <message>
        <source>three logarithms</source>
        <translation>tres logaritmos</translation>
    </message>
    <message>
        <source>sum or difference = number</source>
        <translation>suma o diferencia = número</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>one solution</source>
        <translation>una solución</translation>
    </message>
    <message>
        <source>two solutions</source>
        <translation>dos soluciones</translation>
    </message>
    <message>
        <source>no solution</source>
        <translation>ninguna solución</translation>
    </message>
    <message>
        <source>The equation has %1.</source>
        <translation>La ecuación tiene %1.</translation>
    </message>
    <message>
        <source>Type the set of solutions, such as {-1, 2}, or {} when there is none:</source>
        <translation>Escribe el conjunto de soluciones, por ejemplo {-1, 2}, o {} si no hay ninguna:</translation>
    </message>
    <message>
        <source>Correct answer, well done.</source>
        <translation>Respuesta correcta, bien hecho.</translation>
    </message>
    <message>
        <source>Your answer is partially correct.</source>
        <translation>Tu respuesta es parcialmente correcta.</translation>
    </message>
    <message>
        <source>Incorrect answer.</source>
        <translation>Respuesta incorrecta.</translation>
    </message>
    <message>
        <source>invalid --%1 &quot;%2&quot;: expected %3</source>
        <translation>--%1 «%2» no válido: se espera %3</translation>
    </message>
    <message>
        <source>Elementary (1), Simple (2) or Intermediate (3); default 3.</source>
        <translation>Elemental (1), Sencillo (2) o Intermedio (3); por defecto 3.</translation>
    </message>
    <message>
        <source>Number of equations, 1 to 2147483647; default 10.</source>
        <translation>Número de ecuaciones, de 1 a 2147483647; por defecto 10.</translation>
    </message>
    <message>
        <source>Seed of the series, 0 to 4294967295; default the clock. The same seed gives the same sheet.</source>
        <translation>Semilla de la serie, de 0 a 4294967295; por defecto el reloj. La misma semilla da la misma hoja.</translation>
    </message>
    <message>
        <source>Results as decimals instead of reduced fractions.</source>
        <translation>Resultados como decimales en vez de fracciones irreducibles.</translation>
    </message>
    <message>
        <source>Decimal separator, one character; default that of the regional settings.</source>
        <translation>Separador decimal, un carácter; por defecto el de la configuración regional.</translation>
    </message>
    <message>
        <source>Language of the sheet: en, de, es or fr; default that of the desktop. Its decimal separator goes with it.</source>
        <translation>Idioma de la hoja: en, de, es o fr; por defecto el del escritorio. Su separador decimal va con él.</translation>
    </message>
    <message>
        <source>One line per equation: equation, tab, solution.</source>
        <translation>Una línea por ecuación: ecuación, tabulador, solución.</translation>
    </message>
    <message>
        <source>The worksheet as an A4 PDF in FILE: the equations with room to work, then the answer key on a page of its own. Not with --tsv.</source>
        <translation>La hoja como PDF A4 en ARCHIVO: las ecuaciones con espacio para trabajar y después las soluciones en una página aparte. No con --tsv.</translation>
    </message>
    <message>
        <source>The answer key shows each equation&apos;s worked solution; with --tsv each step follows as one more field.</source>
        <translation>Las soluciones muestran la solución detallada de cada ecuación; con --tsv cada paso sigue como un campo más.</translation>
    </message>
    <message>
        <source>A class: N sheets, 1 to 500, drawn from the seed, each naming the seed that prints it again alone, then one answer key for all. Not with --tsv.</source>
        <translation>Una clase: N hojas, de 1 a 500, sacadas de la semilla, cada una con la semilla que la vuelve a imprimir sola, y después unas soluciones para todas. No con --tsv.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de órdenes.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>1, 2 or 3</source>
        <translation>1, 2 o 3</translation>
    </message>
    <message>
        <source>a whole number from 1 to 2147483647</source>
        <translation>un número entero de 1 a 2147483647</translation>
    </message>
    <message>
        <source>a whole number from 0 to 4294967295</source>
        <translation>un número entero de 0 a 4294967295</translation>
    </message>
    <message>
        <source>en, de, es or fr</source>
        <translation>en, de, es o fr</translation>
    </message>
    <message>
        <source>one visible character other than a letter, a digit, a blank, &quot;-&quot;, &quot;+&quot;, &quot;/&quot; or &quot;;&quot;</source>
        <translation>un carácter visible que no sea una letra, una cifra, un espacio, «-», «+», «/» ni «;»</translation>
    </message>
    <message>
        <source>a whole number from 1 to 500</source>
        <translation>un número entero de 1 a 500</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>una FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un dispositivo de caracteres</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un dispositivo de bloques</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>un archivo especial</translation>
    </message>
    <message>
        <source>Tarnello worksheet · seed %1</source>
        <translation>Hoja de Tarnello · semilla %1</translation>
    </message>
    <message>
        <source>Tarnello worksheet · seed %1 · learner %2 of %3</source>
        <translation>Hoja de Tarnello · semilla %1 · alumno %2 de %3</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Soluciones</translation>
    </message>
    <message>
        <source>Tarnello answer key · class seed %1</source>
        <translation>Soluciones de Tarnello · semilla de la clase %1</translation>
    </message>
    <message>
        <source>Answer key, class seed %1</source>
        <translation>Soluciones, semilla de la clase %1</translation>
    </message>
    <message>
        <source>font &quot;%1&quot; not found</source>
        <translation>no se encuentra la fuente «%1»</translation>
    </message>
    <message>
        <source>invalid --separator &quot;%1&quot;: the font &quot;%2&quot; of the PDF cannot draw it</source>
        <translation>--separator «%1» no válido: la fuente «%2» del PDF no puede dibujarlo</translation>
    </message>
    <message>
        <source>Tarnello worksheets of a class, class seed %1</source>
        <translation>Hojas de Tarnello de una clase, semilla de la clase %1</translation>
    </message>
    <message>
        <source>Elementary</source>
        <translation>Elemental</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Sencillo</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermedio</translation>
    </message>
    <message>
        <source>1 equation</source>
        <translation>1 ecuación</translation>
    </message>
    <message>
        <source>%1 equations</source>
        <translation>%1 ecuaciones</translation>
    </message>
    <message>
        <source>decimals with &quot;%1&quot;</source>
        <translation>decimales con «%1»</translation>
    </message>
    <message>
        <source>fractions</source>
        <translation>fracciones</translation>
    </message>
    <message>
        <source>level %1 (%2), %3, results as %4, seed %5</source>
        <translation>nivel %1 (%2), %3, resultados como %4, semilla %5</translation>
    </message>
    <message>
        <source>cannot write: %1</source>
        <translation>no se puede escribir: %1</translation>
    </message>
    <message>
        <source>Tarnello worksheet: %1</source>
        <translation>Hoja de Tarnello: %1</translation>
    </message>
    <message>
        <source>%1, seed %2</source>
        <translation>%1, semilla %2</translation>
    </message>
</context>
<context>
    <name>Solution</name>
    <message>
        <source>no solution</source>
        <translation>sin solución</translation>
    </message>
    <message>
        <source>x = %1</source>
        <translation>x = %1</translation>
    </message>
    <message>
        <source>x = %1 or x = %2</source>
        <translation>x = %1 o x = %2</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>is not equal to</source>
        <translation>es distinto de</translation>
    </message>
    <message>
        <source>is less than or equal to</source>
        <translation>es menor o igual que</translation>
    </message>
    <message>
        <source>is greater than or equal to</source>
        <translation>es mayor o igual que</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>es igual a</translation>
    </message>
    <message>
        <source>is less than</source>
        <translation>es menor que</translation>
    </message>
    <message>
        <source>is greater than</source>
        <translation>es mayor que</translation>
    </message>
    <message>
        <source>plus or minus</source>
        <translation>más menos</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>más</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>menos</translation>
    </message>
    <message>
        <source>times</source>
        <translation>por</translation>
    </message>
    <message>
        <source>the square root of</source>
        <translation>la raíz cuadrada de</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>por ciento</translation>
    </message>
    <message>
        <source>one</source>
        <translation>uno</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dos</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cuatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>siete</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>ocho</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nueve</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>diez</translation>
    </message>
    <message>
        <source>eleven</source>
        <translation>once</translation>
    </message>
    <message>
        <source>twelve</source>
        <translation>doce</translation>
    </message>
    <message>
        <source>thirteen</source>
        <translation>trece</translation>
    </message>
    <message>
        <source>fourteen</source>
        <translation>catorce</translation>
    </message>
    <message>
        <source>fifteen</source>
        <translation>quince</translation>
    </message>
    <message>
        <source>sixteen</source>
        <translation>dieciséis</translation>
    </message>
    <message>
        <source>seventeen</source>
        <translation>diecisiete</translation>
    </message>
    <message>
        <source>eighteen</source>
        <translation>dieciocho</translation>
    </message>
    <message>
        <source>nineteen</source>
        <translation>diecinueve</translation>
    </message>
    <message>
        <source>twenty</source>
        <translation>veinte</translation>
    </message>
    <message>
        <source>one half</source>
        <translation>un medio</translation>
    </message>
    <message>
        <source>%1 halves</source>
        <translation>%1 medios</translation>
    </message>
    <message>
        <source>one third</source>
        <translation>un tercio</translation>
    </message>
    <message>
        <source>%1 thirds</source>
        <translation>%1 tercios</translation>
    </message>
    <message>
        <source>one quarter</source>
        <translation>un cuarto</translation>
    </message>
    <message>
        <source>%1 quarters</source>
        <translation>%1 cuartos</translation>
    </message>
    <message>
        <source>one fifth</source>
        <translation>un quinto</translation>
    </message>
    <message>
        <source>%1 fifths</source>
        <translation>%1 quintos</translation>
    </message>
    <message>
        <source>one sixth</source>
        <translation>un sexto</translation>
    </message>
    <message>
        <source>%1 sixths</source>
        <translation>%1 sextos</translation>
    </message>
    <message>
        <source>one seventh</source>
        <translation>un séptimo</translation>
    </message>
    <message>
        <source>%1 sevenths</source>
        <translation>%1 séptimos</translation>
    </message>
    <message>
        <source>one eighth</source>
        <translation>un octavo</translation>
    </message>
    <message>
        <source>%1 eighths</source>
        <translation>%1 octavos</translation>
    </message>
    <message>
        <source>one ninth</source>
        <translation>un noveno</translation>
    </message>
    <message>
        <source>%1 ninths</source>
        <translation>%1 novenos</translation>
    </message>
    <message>
        <source>one tenth</source>
        <translation>un décimo</translation>
    </message>
    <message>
        <source>%1 tenths</source>
        <translation>%1 décimos</translation>
    </message>
    <message>
        <source>%1 over %2</source>
        <translation>%1 entre %2</translation>
    </message>
    <message>
        <source>%1 comma %2</source>
        <translation>%1 coma %2</translation>
    </message>
    <message>
        <source>%1 point %2</source>
        <translation>%1 punto %2</translation>
    </message>
    <message>
        <source>open bracket</source>
        <translation>abre paréntesis</translation>
    </message>
    <message>
        <source>close bracket</source>
        <translation>cierra paréntesis</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>dividido entre</translation>
    </message>
    <message>
        <source>or</source>
        <translation>o</translation>
    </message>
    <message>
        <source>log base %1</source>
        <translation>logaritmo en base %1</translation>
    </message>
    <message>
        <source>log base %1 of %2</source>
        <translation>logaritmo en base %1 de %2</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>al cuadrado</translation>
    </message>
    <message>
        <source>cubed</source>
        <translation>al cubo</translation>
    </message>
    <message>
        <source>to the power %1</source>
        <translation>elevado a %1</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>%1 (written %2)</source>
        <translation>%1 (escrito %2)</translation>
    </message>
    <message>
        <source>Root: %1</source>
        <translation>Raíz: %1</translation>
    </message>
    <message>
        <source>Roots: %1 and %2</source>
        <translation>Raíces: %1 y %2</translation>
    </message>
    <message>
        <source>%1; kept</source>
        <translation>%1; se conserva</translation>
    </message>
    <message>
        <source>%1 is zero there</source>
        <translation>ahí %1 vale cero</translation>
    </message>
    <message>
        <source>%1 are zero there</source>
        <translation>ahí %1 valen cero</translation>
    </message>
    <message>
        <source>%1 is negative there</source>
        <translation>ahí %1 es negativo</translation>
    </message>
    <message>
        <source>%1 are negative there</source>
        <translation>ahí %1 son negativos</translation>
    </message>
    <message>
        <source>%1; rejected, %2</source>
        <translation>%1; se descarta, %2</translation>
    </message>
    <message>
        <source>%1; rejected, %2; %3</source>
        <translation>%1; se descarta, %2; %3</translation>
    </message>
    <message>
        <source>Reduced equation: %1</source>
        <translation>Ecuación sin logaritmos: %1</translation>
    </message>
    <message>
        <source>It has no usable solution: %1</source>
        <translation>No tiene ninguna solución utilizable: %1</translation>
    </message>
    <message>
        <source>Solution: %1</source>
        <translation>Resultado: %1</translation>
    </message>
    <message>
        <source>%1; times -1: %2</source>
        <translation>%1; por -1: %2</translation>
    </message>
    <message>
        <source>%1; divided by %2: %3</source>
        <translation>%1; dividida entre %2: %3</translation>
    </message>
    <message>
        <source>%1(A) = %2 means A = %3 = %4</source>
        <translation>%1(A) = %2 significa A = %3 = %4</translation>
    </message>
    <message>
        <source>A sum of logarithms is the logarithm of the product</source>
        <translation>Una suma de logaritmos es el logaritmo del producto</translation>
    </message>
    <message>
        <source>A difference of logarithms is the logarithm of the quotient</source>
        <translation>Una diferencia de logaritmos es el logaritmo del cociente</translation>
    </message>
    <message>
        <source>%1; multiplied out: %2</source>
        <translation>%1; desarrollada: %2</translation>
    </message>
    <message>
        <source>%1; cleared of the fraction: %2</source>
        <translation>%1; quitando el denominador: %2</translation>
    </message>
    <message>
        <source>Equal logarithms of one base have equal arguments</source>
        <translation>Logaritmos iguales de la misma base tienen argumentos iguales</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1, y %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The two logarithms cancel: %1 - %1 = 0 = %2, so %3</source>
        <translation>Los dos logaritmos se anulan: %1 - %1 = 0 = %2, así que %3</translation>
    </message>
    <message>
        <source>%1: %2; where x ≠ 0, %3 = %4: %5</source>
        <translation>%1: %2; para x ≠ 0, %3 = %4: %5</translation>
    </message>
    <message>
        <source>No x satisfies 0 = %1</source>
        <translation>Ningún x cumple 0 = %1</translation>
    </message>
    <message>
        <source>The two logarithms cancel: %1 - %1 = 0, so the equation says 0 = %2</source>
        <translation>Los dos logaritmos se anulan: %1 - %1 = 0, así que la ecuación dice 0 = %2</translation>
    </message>
</context>
<context>
    <name>TErrorDialog</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>TExport</name>
    <message>
        <source>History not exported: the disk is full; %1 is left as it was.</source>
        <translation>Historial no exportado: el disco está lleno; %1 se queda como estaba.</translation>
    </message>
    <message>
        <source>History not exported: %1 cannot be written (%2).</source>
        <translation>Historial no exportado: no se puede escribir %1 (%2).</translation>
    </message>
    <message>
        <source>History not exported: %1 is a symbolic link, and Tarnello writes no file through a link. Choose another name.</source>
        <translation>Historial no exportado: %1 es un enlace simbólico, y Tarnello no escribe ningún archivo a través de un enlace. Elige otro nombre.</translation>
    </message>
    <message>
        <source>History not exported: %1 is a folder.</source>
        <translation>Historial no exportado: %1 es una carpeta.</translation>
    </message>
    <message>
        <source>History not exported: %1 is a pipe, a socket or a device, not a file.</source>
        <translation>Historial no exportado: %1 es una tubería, un socket o un dispositivo, no un archivo.</translation>
    </message>
    <message>
        <source>History not exported: %1 is already there.</source>
        <translation>Historial no exportado: %1 ya existe.</translation>
    </message>
    <message>
        <source>History not exported: %1 is damaged.</source>
        <translation>Historial no exportado: %1 está dañado.</translation>
    </message>
    <message>
        <source>History not exported: %1 cannot be read (%2).</source>
        <translation>Historial no exportado: no se puede leer %1 (%2).</translation>
    </message>
    <message>
        <source>History not exported: the folder %1 is not there.</source>
        <translation>Historial no exportado: la carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>History not exported: no answer has been kept yet.</source>
        <translation>Historial no exportado: todavía no se ha guardado ninguna respuesta.</translation>
    </message>
    <message>
        <source>History not exported: %1 is not a history file.</source>
        <translation>Historial no exportado: %1 no es un archivo de historial.</translation>
    </message>
    <message>
        <source>History not exported: the SQLite driver of Qt is missing (Debian package libqt6sql6-sqlite).</source>
        <translation>Historial no exportado: falta el controlador SQLite de Qt (paquete de Debian libqt6sql6-sqlite).</translation>
    </message>
    <message>
        <source>Exporting the history…</source>
        <translation>Exportando el historial…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export history</source>
        <translation>Exportar historial</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Cancelando…</translation>
    </message>
    <message>
        <source>History not exported: %1 belongs to another program.</source>
        <translation>Historial no exportado: %1 pertenece a otro programa.</translation>
    </message>
    <message>
        <source>%1 is damaged: the answers in its damaged part could not be read. The %2 that could are in the export.</source>
        <translation>%1 está dañado: las respuestas de su parte dañada no se pudieron leer. Las %2 legibles están en la exportación.</translation>
    </message>
</context>
<context>
    <name>TFHINTS</name>
    <message>
        <source>Hints</source>
        <translation>Pistas</translation>
    </message>
</context>
<context>
    <name>TFPROGRESS</name>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Success rate of each series</source>
        <translation>Porcentaje de aciertos de cada serie</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Correctas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>&amp;Resumen</translation>
    </message>
    <message>
        <source>Where you are sure</source>
        <translation>Dónde tienes seguridad</translation>
    </message>
    <message>
        <source>Accuracy of each kind at each level</source>
        <translation>Precisión de cada tipo en cada nivel</translation>
    </message>
    <message>
        <source>Whether you are getting better</source>
        <translation>Si estás mejorando</translation>
    </message>
    <message>
        <source>What you get wrong most</source>
        <translation>Lo que más fallas</translation>
    </message>
    <message>
        <source>The three mistakes made most often</source>
        <translation>Los tres errores más frecuentes</translation>
    </message>
    <message>
        <source>P&amp;ractise these mistakes</source>
        <translation>P&amp;racticar estos errores</translation>
    </message>
    <message>
        <source>Whether you have kept at it</source>
        <translation>Si has sido constante</translation>
    </message>
    <message>
        <source>&amp;Series</source>
        <translation>&amp;Series</translation>
    </message>
    <message>
        <source>Every finished series</source>
        <translation>Cada serie terminada</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Begun</source>
        <translation>Empezada</translation>
    </message>
    <message>
        <source>Equations</source>
        <translation>Ecuaciones</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Acierto</translation>
    </message>
    <message>
        <source>Mean of 5</source>
        <translation>Media de 5</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>&amp;Mistakes</source>
        <translation>&amp;Errores</translation>
    </message>
    <message>
        <source>Mistakes among the last wrong answers</source>
        <translation>Errores entre las últimas respuestas incorrectas</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Veces</translation>
    </message>
    <message>
        <source>In kinds</source>
        <translation>En los tipos</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regla</translation>
    </message>
    <message>
        <source>&amp;Days</source>
        <translation>&amp;Días</translation>
    </message>
    <message>
        <source>Series begun on each of the last days</source>
        <translation>Series empezadas en cada uno de los últimos días</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Series begun</source>
        <translation>Series empezadas</translation>
    </message>
</context>
<context>
    <name>TFREVIEW</name>
    <message>
        <source>Series review</source>
        <translation>Revisión de la serie</translation>
    </message>
    <message>
        <source>Equations of the series</source>
        <translation>Ecuaciones de la serie</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Equation</source>
        <translation>Ecuación</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Tu respuesta</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solución</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredicto</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Diagnosis of the chosen equation</source>
        <translation>Diagnóstico de la ecuación elegida</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>This series was practice of weak spots.</source>
        <translation>Esta serie fue práctica de puntos débiles.</translation>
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
        <translation>Ecuaciones logarítmicas</translation>
    </message>
    <message>
        <source>&amp;Number of equations</source>
        <translation>&amp;N.º de ecuaciones</translation>
    </message>
    <message>
        <source>Number of equations</source>
        <translation>Número de ecuaciones</translation>
    </message>
    <message>
        <source>Equation number</source>
        <translation>Número de la ecuación</translation>
    </message>
    <message>
        <source>Equation 0 / 0</source>
        <translation>Ecuación 0 / 0</translation>
    </message>
    <message>
        <source>Equation</source>
        <translation>Ecuación</translation>
    </message>
    <message>
        <source>Your solution to this equation ?</source>
        <translation>¿Tu solución de esta ecuación?</translation>
    </message>
    <message>
        <source> One solution:</source>
        <translation> 1 solución:</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solución</translation>
    </message>
    <message>
        <source> Two solutions:</source>
        <translation> 2 soluciones:</translation>
    </message>
    <message>
        <source>First of two solutions</source>
        <translation>Primera de dos soluciones</translation>
    </message>
    <message>
        <source>Second of two solutions</source>
        <translation>Segunda de dos soluciones</translation>
    </message>
    <message>
        <source> No solution</source>
        <translation> Sin solución</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredicto</translation>
    </message>
    <message>
        <source>Results as reduced fractions!</source>
        <translation>¡Resultados como fracciones irreducibles!</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Resolver</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Nivel</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>&amp;Resultados</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Elementary</source>
        <translation>&amp;Elemental</translation>
    </message>
    <message>
        <source>&amp;Simple</source>
        <translation>&amp;Sencillo</translation>
    </message>
    <message>
        <source>&amp;Intermediate</source>
        <translation>&amp;Intermedio</translation>
    </message>
    <message>
        <source>&amp;Fraction</source>
        <translation>&amp;Fracción</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>&amp;Decimal</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Review series</source>
        <translation>&amp;Revisar la serie</translation>
    </message>
    <message>
        <source>&amp;Worked solution</source>
        <translation>Solución &amp;detallada</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>&amp;Progreso</translation>
    </message>
    <message>
        <source>&amp;Export history…</source>
        <translation>&amp;Exportar historial…</translation>
    </message>
    <message>
        <source>&amp;Clear history…</source>
        <translation>&amp;Borrar historial…</translation>
    </message>
    <message>
        <source>Practice &amp;weak spots</source>
        <translation>Practicar &amp;puntos débiles</translation>
    </message>
    <message>
        <source>&amp;Keep history</source>
        <translation>&amp;Guardar historial</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>Evaluación</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
</context>
<context>
    <name>TFWORKED</name>
    <message>
        <source>Worked solution</source>
        <translation>Solución detallada</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>THistory</name>
    <message>
        <source>History is not kept: %1 is damaged and cannot be moved aside.</source>
        <translation>El historial no se guarda: %1 está dañado y no se puede apartar.</translation>
    </message>
    <message>
        <source>History is not kept: the folder %1 is a symbolic link, and the history is kept only in a folder of its own.</source>
        <translation>El historial no se guarda: la carpeta %1 es un enlace simbólico, y el historial solo se guarda en una carpeta propia.</translation>
    </message>
    <message>
        <source>History is not kept: the folder %1 cannot be made.</source>
        <translation>El historial no se guarda: no se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>History is not kept: %1 is a symbolic link; the history is never written through one.</source>
        <translation>El historial no se guarda: %1 es un enlace simbólico; el historial nunca se escribe a través de uno.</translation>
    </message>
    <message>
        <source>History is not kept: %1 cannot be written; it is no file.</source>
        <translation>El historial no se guarda: no se puede escribir %1; no es un archivo.</translation>
    </message>
    <message>
        <source>History is not kept: %1 belongs to another program and is left as it is.</source>
        <translation>El historial no se guarda: %1 pertenece a otro programa y se deja como está.</translation>
    </message>
    <message>
        <source>History: %1 is damaged.</source>
        <translation>Historial: %1 está dañado.</translation>
    </message>
    <message>
        <source>History is not kept: %1 cannot be written.</source>
        <translation>El historial no se guarda: no se puede escribir %1.</translation>
    </message>
    <message>
        <source>History is not kept: the SQLite driver of Qt is missing (Debian package libqt6sql6-sqlite).</source>
        <translation>El historial no se guarda: falta el controlador SQLite de Qt (paquete de Debian libqt6sql6-sqlite).</translation>
    </message>
    <message>
        <source>History is not kept: %1 was written by a newer Tarnello; it is read, never written.</source>
        <translation>El historial no se guarda: %1 lo escribió un Tarnello más reciente; se lee, nunca se escribe.</translation>
    </message>
    <message>
        <source>History: the disk that holds %1 is full; this equation is not kept.</source>
        <translation>Historial: el disco que contiene %1 está lleno; esta ecuación no se guarda.</translation>
    </message>
    <message>
        <source>History: another program is holding the file; what is answered now is kept as soon as it lets go.</source>
        <translation>Historial: otro programa tiene el archivo; lo que se responda ahora se guarda en cuanto lo suelte.</translation>
    </message>
    <message>
        <source>History: the disk is full; this equation is not kept.</source>
        <translation>Historial: el disco está lleno; esta ecuación no se guarda.</translation>
    </message>
    <message>
        <source>History: %1 could not be written (%2).</source>
        <translation>Historial: no se pudo escribir %1 (%2).</translation>
    </message>
    <message>
        <source>History: the answers are removed, but another program reading the history keeps them on the disk until it closes.</source>
        <translation>Historial: las respuestas se han quitado, pero otro programa que lee el historial las mantiene en el disco hasta que se cierre.</translation>
    </message>
    <message>
        <source>History: the answers are removed, but %1 cannot be removed.</source>
        <translation>Historial: las respuestas se han quitado, pero no se puede quitar %1.</translation>
    </message>
    <message>
        <source>History is not kept: the disk that holds %1 is full.</source>
        <translation>El historial no se guarda: el disco que contiene %1 está lleno.</translation>
    </message>
</context>
<context>
    <name>TfHints</name>
    <message>
        <source>Hints</source>
        <translation>Pistas</translation>
    </message>
</context>
<context>
    <name>TfProgress</name>
    <message>
        <source>Outside the domain</source>
        <translation>Fuera del dominio</translation>
    </message>
    <message>
        <source>Every argument of a logarithm must be positive: check each root in the equation as it was given.</source>
        <translation>Todo argumento de un logaritmo debe ser positivo: comprueba cada raíz en la ecuación tal como se dio.</translation>
    </message>
    <message>
        <source>A solution left out</source>
        <translation>Una solución olvidada</translation>
    </message>
    <message>
        <source>A quadratic can have two roots: give each one that lies in the domain.</source>
        <translation>Una ecuación de segundo grado puede tener dos raíces: da cada una que esté en el dominio.</translation>
    </message>
    <message>
        <source>A value too many</source>
        <translation>Un valor de más</translation>
    </message>
    <message>
        <source>Keep only the roots that lie in the domain; the others are no solution.</source>
        <translation>Conserva solo las raíces que están en el dominio; las demás no son solución.</translation>
    </message>
    <message>
        <source>A wrong value beside a right one</source>
        <translation>Un valor incorrecto junto a uno correcto</translation>
    </message>
    <message>
        <source>Put each value back into the equation before you answer with it.</source>
        <translation>Sustituye cada valor en la ecuación antes de responder con él.</translation>
    </message>
    <message>
        <source>&quot;No solution&quot; too early</source>
        <translation>«Sin solución» demasiado pronto</translation>
    </message>
    <message>
        <source>Solve the equation first: say no solution only when no root lies in the domain.</source>
        <translation>Resuelve primero la ecuación: di «sin solución» solo cuando ninguna raíz esté en el dominio.</translation>
    </message>
    <message>
        <source>Roots the domain rules out</source>
        <translation>Raíces que el dominio excluye</translation>
    </message>
    <message>
        <source>When the domain rules out every root, the answer is no solution.</source>
        <translation>Cuando el dominio excluye todas las raíces, la respuesta es «sin solución».</translation>
    </message>
    <message>
        <source>Sum of logarithms</source>
        <translation>Suma de logaritmos</translation>
    </message>
    <message>
        <source>A sum of logarithms is the logarithm of the product: log(A) + log(B) = log(A·B).</source>
        <translation>Una suma de logaritmos es el logaritmo del producto: log(A) + log(B) = log(A·B).</translation>
    </message>
    <message>
        <source>Difference of logarithms</source>
        <translation>Diferencia de logaritmos</translation>
    </message>
    <message>
        <source>A difference of logarithms is the logarithm of the quotient: log(A) - log(B) = log(A/B).</source>
        <translation>Una diferencia de logaritmos es el logaritmo del cociente: log(A) - log(B) = log(A/B).</translation>
    </message>
    <message>
        <source>Logarithm equal to a number</source>
        <translation>Logaritmo igual a un número</translation>
    </message>
    <message>
        <source>log_b(A) = n means A = bⁿ: the base raised to the number, not multiplied by it.</source>
        <translation>log_b(A) = n significa A = bⁿ: la base elevada al número, no multiplicada por él.</translation>
    </message>
    <message>
        <source>The sign</source>
        <translation>El signo</translation>
    </message>
    <message>
        <source>A term that changes sides changes its sign: keep track of each minus.</source>
        <translation>Un término que cambia de miembro cambia de signo: vigila cada menos.</translation>
    </message>
    <message>
        <source>Cut off, not rounded</source>
        <translation>Truncado, no redondeado</translation>
    </message>
    <message>
        <source>Round the last decimal place: 0.667, not 0.666, for two thirds.</source>
        <translation>Redondea la última cifra decimal: 0,667, no 0,666, para dos tercios.</translation>
    </message>
    <message>
        <source>Too few decimal places</source>
        <translation>Demasiado pocas cifras decimales</translation>
    </message>
    <message>
        <source>Give decimals to three places, rounded.</source>
        <translation>Da los decimales redondeados a tres cifras.</translation>
    </message>
    <message>
        <source>The decimal separator</source>
        <translation>El separador decimal</translation>
    </message>
    <message>
        <source>Write decimals with the separator of your regional settings.</source>
        <translation>Escribe los decimales con el separador de tu configuración regional.</translation>
    </message>
    <message>
        <source>A fraction not reduced</source>
        <translation>Una fracción sin simplificar</translation>
    </message>
    <message>
        <source>Reduce each fraction to lowest terms: 6/8 is written 3/4.</source>
        <translation>Simplifica cada fracción hasta hacerla irreducible: 6/8 se escribe 3/4.</translation>
    </message>
    <message>
        <source>A decimal for a fraction</source>
        <translation>Un decimal en lugar de una fracción</translation>
    </message>
    <message>
        <source>When fractions are asked for, write 3/4 rather than 0.75.</source>
        <translation>Cuando se piden fracciones, escribe 3/4 en vez de 0,75.</translation>
    </message>
    <message>
        <source>Right values, other form</source>
        <translation>Valores correctos, otra forma</translation>
    </message>
    <message>
        <source>The values were right: write them in the form the boxes ask for.</source>
        <translation>Los valores eran correctos: escríbelos en la forma que piden las casillas.</translation>
    </message>
    <message>
        <source>The worked solution of such an equation shows each step.</source>
        <translation>La solución detallada de una ecuación así muestra cada paso.</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Days practised</source>
        <translation>Días de práctica</translation>
    </message>
    <message>
        <source>Practising your mistakes: %1.</source>
        <translation>Practicando tus errores: %1.</translation>
    </message>
    <message>
        <source>Equal arguments</source>
        <translation>Argumentos iguales</translation>
    </message>
    <message>
        <source>Logarithm = number</source>
        <translation>Logaritmo = número</translation>
    </message>
    <message>
        <source>Three logarithms</source>
        <translation>Tres logaritmos</translation>
    </message>
    <message>
        <source>Sum or difference = number</source>
        <translation>Suma o diferencia = número</translation>
    </message>
    <message>
        <source>Elementary</source>
        <translation>Elemental</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Sencillo</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermedio</translation>
    </message>
    <message>
        <source>not yet tried</source>
        <translation>aún sin intentar</translation>
    </message>
    <message>
        <source>practising</source>
        <translation>en práctica</translation>
    </message>
    <message>
        <source>sure</source>
        <translation>seguro</translation>
    </message>
    <message>
        <source>not at this level</source>
        <translation>no en este nivel</translation>
    </message>
    <message>
        <source>%1
%2 of %3
%4</source>
        <translation>%1
%2 de %3
%4</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The share right over the last %1 answers of each kind at each level, with the count and the stage: not yet tried, practising, or sure (%2 answers or more, %3% of them right).</source>
        <translation>La proporción de aciertos en las últimas %1 respuestas de cada tipo en cada nivel, con el número y la etapa: aún sin intentar, en práctica o seguro (%2 respuestas o más, con un %3 % de aciertos).</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Acierto</translation>
    </message>
    <message>
        <source>Mean of the last 5</source>
        <translation>Media de las 5 últimas</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>weak spots</source>
        <translation>puntos débiles</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Series, %1</source>
        <translation>Series, %1</translation>
    </message>
    <message>
        <source>Series, %1 to %2</source>
        <translation>Series, del %1 al %2</translation>
    </message>
    <message>
        <source>No series finished yet.</source>
        <translation>Todavía no hay ninguna serie terminada.</translation>
    </message>
    <message>
        <source>Series %1 to %2. The last scored %3, the mean of the last five is %4; the lowest was %5 in series %6, the highest %7 in series %8. The Series tab lists each.</source>
        <translation>Series %1 a %2. La última obtuvo %3, la media de las cinco últimas es %4; la más baja fue %5 en la serie %6, la más alta %7 en la serie %8. La pestaña Series las muestra todas.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No wrong answers yet.</source>
        <translation>Todavía no hay respuestas incorrectas.</translation>
    </message>
    <message>
        <source>None of your last wrong answers shows a mistake with a rule of its own; the worked solution shows each step.</source>
        <translation>Ninguna de tus últimas respuestas incorrectas muestra un error con regla propia; la solución detallada muestra cada paso.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;%1. %2&lt;/b&gt;, %3 of the last %4 wrong answers, in %5.&lt;br&gt;%6&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;%1. %2&lt;/b&gt;, %3 de las últimas %4 respuestas incorrectas, en %5.&lt;br&gt;%6&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Starts a series whose equations are of the kinds where these mistakes were made.</source>
        <translation>Empieza una serie con ecuaciones de los tipos en que se cometieron estos errores.</translation>
    </message>
    <message>
        <source>Current run: 1 day.</source>
        <translation>Racha actual: 1 día.</translation>
    </message>
    <message numerus="yes">
        <source>Current run: %n days in a row.</source>
        <translation>
            <numerusform>Racha actual: %n día seguido.</numerusform>
            <numerusform>Racha actual: %n días seguidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Practised on %1 of the last %2 days.</source>
        <translation>Practicado %1 de los últimos %2 días.</translation>
    </message>
    <message>
        <source>From %1 to %2; the Days tab lists each day.</source>
        <translation>Del %1 al %2; la pestaña Días muestra cada día.</translation>
    </message>
    <message>
        <source>The grid looks at the last %1 answers of each kind at each level, the mistakes at the last %2 wrong answers; an equation passed over counts as not right.</source>
        <translation>La cuadrícula mira las últimas %1 respuestas de cada tipo en cada nivel, los errores las últimas %2 respuestas incorrectas; una ecuación saltada cuenta como no acertada.</translation>
    </message>
    <message>
        <source>No answers in the history yet.</source>
        <translation>Todavía no hay respuestas en el historial.</translation>
    </message>
</context>
<context>
    <name>TfReview</name>
    <message>
        <source>not answered</source>
        <translation>sin responder</translation>
    </message>
    <message>
        <source>correct</source>
        <translation>correcta</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>incorrecta</translation>
    </message>
</context>
<context>
    <name>TfTarnello</name>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Close Ovasto</source>
        <translation>Cerrar Ovasto</translation>
    </message>
    <message>
        <source>A series is in progress. Close the window and lose it?</source>
        <translation>Hay una serie en curso. ¿Cerrar la ventana y perderla?</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Results as numbers rounded to 3 decimals!</source>
        <translation>¡Resultados redondeados a 3 decimales!</translation>
    </message>
    <message>
        <source>About &quot;Tarnello&quot;</source>
        <translation>Acerca de «Tarnello»</translation>
    </message>
    <message>
        <source>Ovasto: Logarithm equations.

Version %1

%2</source>
        <translation>Ovasto: ecuaciones logarítmicas.

Versión %1

%2</translation>
    </message>
    <message>
        <source>Enter a number of equations from 1 upwards.</source>
        <translation>Escribe un número de ecuaciones a partir de 1.</translation>
    </message>
    <message>
        <source>Equation %1 / %2</source>
        <translation>Ecuación %1 / %2</translation>
    </message>
    <message>
        <source>Correct answers = %1; Success = %2%</source>
        <translation>Respuestas correctas = %1; acierto = %2 %</translation>
    </message>
    <message>
        <source>Your answer is correct!</source>
        <translation>¡Tu respuesta es correcta!</translation>
    </message>
    <message>
        <source>False! Correct answer: %1</source>
        <translation>¡Incorrecto! Respuesta correcta: %1</translation>
    </message>
    <message>
        <source>Practice weak spots</source>
        <translation>Practicar puntos débiles</translation>
    </message>
    <message>
        <source>There are no answers of this level in the history yet, so this series draws its equations as the level does.</source>
        <translation>El historial aún no tiene respuestas de este nivel, así que esta serie elige sus ecuaciones como lo hace el nivel.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>The history file was damaged. It has been moved aside as
%1
and a new history started; nothing was deleted.</source>
        <translation>El archivo del historial estaba dañado. Se ha apartado como
%1
y se ha empezado un historial nuevo; no se ha borrado nada.</translation>
    </message>
    <message>
        <source>%1
The series goes on.</source>
        <translation>%1
La serie continúa.</translation>
    </message>
    <message>
        <source>Every answer is kept in a history on this computer, %1; Options, Keep history turns that off.</source>
        <translation>Cada respuesta se guarda en un historial en este ordenador, %1; Opciones, Guardar historial lo desactiva.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Export history</source>
        <translation>Exportar historial</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The history is in %1.</source>
        <translation>El historial está en %1.</translation>
    </message>
    <message>
        <source>Remove every answer and every series from the history? This cannot be undone.</source>
        <translation>¿Quitar todas las respuestas y todas las series del historial? No se puede deshacer.</translation>
    </message>
    <message>
        <source>

The damaged copies set aside beside it (%1) are removed too.</source>
        <translation>

También se quitan las copias dañadas apartadas a su lado (%1).</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Borrar historial</translation>
    </message>
    <message>
        <source>Progress cannot be shown: its part of Tarnello, the plugin %1, is not installed (looked for in %2). Installing the package tarnello again brings it back; the drill goes on without it.</source>
        <translation>No se puede mostrar el progreso: su parte de Tarnello, el complemento %1, no está instalada (buscada en %2). Volver a instalar el paquete tarnello la recupera; la práctica sigue sin ella.</translation>
    </message>
    <message>
        <source>Progress cannot be shown: its plugin %1 cannot be loaded (%2). Qt Charts (Debian package libqt6charts6) may be missing; the drill goes on without it.</source>
        <translation>No se puede mostrar el progreso: su complemento %1 no se puede cargar (%2). Puede que falte Qt Charts (paquete de Debian libqt6charts6); la práctica sigue sin él.</translation>
    </message>
    <message>
        <source>Equation %1 of %2: %3. %4</source>
        <translation>Ecuación %1 de %2: %3. %4</translation>
    </message>
    <message>
        <source>A series is in progress; its answers so far are kept in the history. Close the window and leave the series without a score?</source>
        <translation>Hay una serie en curso; sus respuestas hasta ahora se guardan en el historial. ¿Cerrar la ventana y dejar la serie sin puntuación?</translation>
    </message>
    <message>
        <source>Practice of weak spots: the kinds you get wrong most come most.</source>
        <translation>Práctica de puntos débiles: los tipos que más fallas salen más.</translation>
    </message>
    <message>
        <source>Practice weak spots is on: the next series draws most the kinds you get wrong most.</source>
        <translation>Practicar puntos débiles está activado: la próxima serie elige sobre todo los tipos que más fallas.</translation>
    </message>
    <message>
        <source>Practise these mistakes</source>
        <translation>Practicar estos errores</translation>
    </message>
    <message>
        <source>A series is in progress. End it without its score and start the practice?</source>
        <translation>Hay una serie en curso. ¿Terminarla sin su puntuación y empezar la práctica?</translation>
    </message>
    <message>
        <source>%1
You can practise as before.</source>
        <translation>%1
Puedes practicar como antes.</translation>
    </message>
    <message>
        <source>No answer can be kept in the history on this computer, %1, at the moment.</source>
        <translation>Ahora mismo no se puede guardar ninguna respuesta en el historial de este ordenador, %1.</translation>
    </message>
    <message>
        <source>Options, Keep history is off: no answer is kept until it is turned on again. The history so far is on this computer, %1.</source>
        <translation>Opciones, Guardar historial está desactivado: no se guarda ninguna respuesta hasta que se vuelva a activar. El historial hasta ahora está en este ordenador, %1.</translation>
    </message>
    <message>
        <source>Another program is holding the history file: what was answered since it took hold waits to be stored and is not in the export.</source>
        <translation>Otro programa tiene el archivo del historial: lo respondido desde entonces espera a guardarse y no está en la exportación.</translation>
    </message>
</context>
<context>
    <name>TfWorked</name>
    <message>
        <source>Steps</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnóstico</translation>
    </message>
</context>
</TS>
