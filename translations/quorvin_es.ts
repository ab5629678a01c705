<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>batch</name>
    <message numerus="yes">
        <source>%n button(s) written to %1</source>
        <translation>
            <numerusform>%n botón escrito en %1</numerusform>
            <numerusform>%n botones escritos en %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>batch::TableWindow</name>
    <message>
        <source>note: </source>
        <translation>nota: </translation>
    </message>
    <message>
        <source>column </source>
        <translation>columna </translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>&amp;Table:</source>
        <translation>&amp;Tabla:</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Choose the table</source>
        <translation>Elegir la tabla</translation>
    </message>
    <message>
        <source>Rows of the table</source>
        <translation>Filas de la tabla</translation>
    </message>
    <message>
        <source>&amp;Faults and notes:</source>
        <translation>&amp;Errores y notas:</translation>
    </message>
    <message>
        <source>Faults and notes</source>
        <translation>Errores y notas</translation>
    </message>
    <message>
        <source>&amp;Output folder:</source>
        <translation>Carpeta de &amp;destino:</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Elegir la carpeta de destino</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Open Index</source>
        <translation>Abrir índice</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No web browser could be started. The index page is %1</source>
        <translation>No se pudo iniciar ningún navegador web. La página de índice es %1</translation>
    </message>
    <message>
        <source>Tables (*.csv);;All files (*)</source>
        <translation>Tablas (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Reading the table…</source>
        <translation>Leyendo la tabla…</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n fila</numerusform>
            <numerusform>%n filas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fault(s)</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s)</source>
        <translation>
            <numerusform>%n nota</numerusform>
            <numerusform>%n notas</numerusform>
        </translation>
    </message>
    <message>
        <source>Mend the faults of the table first</source>
        <translation>Corrija primero los errores de la tabla</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Iniciando…</translation>
    </message>
    <message>
        <source>%1 of %2 %3</source>
        <translation>%1 de %2 %3</translation>
    </message>
    <message>
        <source>, about %1 left</source>
        <translation>, quedan unos %1</translation>
    </message>
    <message>
        <source>Stopping after the file being written…</source>
        <translation>Deteniendo tras el archivo en curso…</translation>
    </message>
    <message>
        <source>Nothing more was written.</source>
        <translation>No se escribió nada más.</translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 %3, %4 files written to %5</source>
        <translation>Detenido: %1 de %2 %3, %4 archivos escritos en %5</translation>
    </message>
    <message>
        <source>%1 %2 written to %3</source>
        <translation>%1 %2 escritos en %3</translation>
    </message>
    <message>
        <source>. The check found %1 notes; the list holds the first %2, the index page every page&apos;s.</source>
        <translation>. La comprobación encontró %1 notas; la lista muestra las %2 primeras, la página de índice todas.</translation>
    </message>
    <message numerus="yes">
        <source>. The check found %n note(s): see the list.</source>
        <translation>
            <numerusform>. La comprobación encontró %n nota: vea la lista.</numerusform>
            <numerusform>. La comprobación encontró %n notas: vea la lista.</numerusform>
        </translation>
    </message>
    <message>
        <source>A batch is running. Stop it after the file being written, and close?</source>
        <translation>Hay un lote en curso. ¿Detenerlo tras el archivo en curso y cerrar?</translation>
    </message>
    <message>
        <source>Enter opens the table whose path is typed here</source>
        <translation>Intro abre la tabla cuya ruta se escribe aquí</translation>
    </message>
    <message>
        <source>Rows are numbered by their line in the table&apos;s file, as the faults name them.</source>
        <translation>Las filas se numeran por su línea en el archivo de la tabla, como en los errores.</translation>
    </message>
    <message>
        <source>Open in Spreadsheet</source>
        <translation>Abrir en hoja de cálculo</translation>
    </message>
    <message>
        <source>Read Again</source>
        <translation>Volver a leer</translation>
    </message>
    <message>
        <source>No program could be started to open the table. Open this file in your spreadsheet:
%1</source>
        <translation>No se pudo iniciar ningún programa para abrir la tabla. Abra este archivo en su hoja de cálculo:
%1</translation>
    </message>
</context>
<context>
    <name>generator_ui::ButtonTableWindow</name>
    <message>
        <source>Buttons from a Table</source>
        <translation>Botones desde una tabla</translation>
    </message>
    <message>
        <source>buttons</source>
        <translation>botones</translation>
    </message>
    <message>
        <source>Make Buttons</source>
        <translation>Crear botones</translation>
    </message>
</context>
<context>
    <name>generator_ui::PaymentsWindow</name>
    <message>
        <source>Check Payments</source>
        <translation>Comprobar pagos</translation>
    </message>
    <message>
        <source>Checks the activity report you download from quorvin against the buttons you made: was each payment what the button asked?</source>
        <translation>Compara el informe de actividad que descarga de quorvin con los botones que ha creado: ¿cada pago fue lo que pedía el botón?</translation>
    </message>
    <message>
        <source>&amp;Reports:</source>
        <translation>&amp;Informes:</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Informes</translation>
    </message>
    <message>
        <source>The payment reports (CSV or tab-separated), separated by &quot;;&quot;</source>
        <translation>Los informes de pagos (CSV o con tabuladores), separados por &quot;;&quot;</translation>
    </message>
    <message>
        <source>Add Report…</source>
        <translation>Añadir informe…</translation>
    </message>
    <message>
        <source>Add a report</source>
        <translation>Añadir un informe</translation>
    </message>
    <message>
        <source>&amp;Buttons:</source>
        <translation>&amp;Botones:</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Botones</translation>
    </message>
    <message>
        <source>A folder of button files (searched below), or a batch table</source>
        <translation>Una carpeta de archivos de botón (subcarpetas incluidas) o una tabla de lote</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>Carpeta…</translation>
    </message>
    <message>
        <source>Choose the buttons&apos; folder</source>
        <translation>Elegir la carpeta de los botones</translation>
    </message>
    <message>
        <source>Table…</source>
        <translation>Tabla…</translation>
    </message>
    <message>
        <source>Choose the buttons&apos; table</source>
        <translation>Elegir la tabla de los botones</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Comprobar</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Pagos</translation>
    </message>
    <message>
        <source>&amp;Findings:</source>
        <translation>&amp;Resultados:</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>What this check cannot see: a buyer who changed the button&apos;s receiver paid someone else, so that payment never reaches your report. An order without a payment here is the sign of it: do not ship it.</source>
        <translation>Lo que esta comprobación no puede ver: un comprador que cambió el destinatario del botón pagó a otra persona, así que ese pago nunca llega a su informe. Un pedido sin pago aquí es la señal: no lo envíe.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Add a Payment Report</source>
        <translation>Añadir un informe de pagos</translation>
    </message>
    <message>
        <source>Payment reports (*.csv *.CSV *.txt *.tsv);;All files (*)</source>
        <translation>Informes de pagos (*.csv *.CSV *.txt *.tsv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Folder of the Buttons</source>
        <translation>Carpeta de los botones</translation>
    </message>
    <message>
        <source>Table of the Buttons</source>
        <translation>Tabla de los botones</translation>
    </message>
    <message>
        <source>CSV tables (*.csv *.CSV);;All files (*)</source>
        <translation>Tablas CSV (*.csv *.CSV);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>No button found in %1</source>
        <translation>No se encontró ningún botón en %1</translation>
    </message>
    <message>
        <source>Received: %1</source>
        <translation>Recibido: %1</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel the check</source>
        <translation>Cancelar la comprobación</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Deteniendo…</translation>
    </message>
    <message>
        <source>Checking the payments: %1 rows read</source>
        <translation>Comprobando los pagos: %1 filas leídas</translation>
    </message>
    <message>
        <source>Reading the buttons: %1 of %2 files</source>
        <translation>Leyendo los botones: %1 de %2 archivos</translation>
    </message>
    <message>
        <source>Looking for the buttons: %1 files found</source>
        <translation>Buscando los botones: %1 archivos encontrados</translation>
    </message>
    <message>
        <source>Stopped before the end: no payment is shown. Check again to see them.</source>
        <translation>Detenido antes del final: no se muestra ningún pago. Compruebe de nuevo para verlos.</translation>
    </message>
    <message>
        <source>Not checked: a file could not be read.</source>
        <translation>No comprobado: no se pudo leer un archivo.</translation>
    </message>
    <message>
        <source>Checked to the end.</source>
        <translation>Comprobado hasta el final.</translation>
    </message>
</context>
<context>
    <name>generator_ui::TForm2</name>
    <message>
        <source>Would you like to make money on the Internet? Become a reseller of Corvane Generator and sell as many copies as you like.

You keep the whole price of every copy you sell - every sale is all yours.

Affiliate programmes pay you only a part of each sale. With resale rights the product is yours to sell, and so is the money.</source>
        <translation>¿Quiere ganar dinero en Internet? Hágase revendedor de Corvane Generator y venda tantas copias como quiera.

Se queda con el precio entero de cada copia vendida: cada venta es toda suya.

Los programas de afiliados solo le pagan una parte de cada venta. Con los derechos de reventa el producto es suyo para venderlo, y el dinero también.</translation>
    </message>
    <message>
        <source>Get Resale Rights!</source>
        <translation>¡Derechos de reventa!</translation>
    </message>
    <message>
        <source>Resale Rights</source>
        <translation>Derechos de reventa</translation>
    </message>
    <message>
        <source>Resale rights offer</source>
        <translation>Oferta de derechos de reventa</translation>
    </message>
    <message>
        <source>Click Here For Resale Rights!</source>
        <translation>¡Haga clic aquí para los derechos de reventa!</translation>
    </message>
    <message>
        <source>No web browser could be started. Open this address in your browser:</source>
        <translation>No se pudo iniciar ningún navegador web. Abra esta dirección en su navegador:</translation>
    </message>
</context>
<context>
    <name>generator_ui::THelpForm</name>
    <message>
        <source>Corvane Generator
-----------------</source>
        <translation>Corvane Generator
-----------------</translation>
    </message>
    <message>
        <source>Corvane Generator writes the code of quorvin order buttons for you, right here on
your own computer. There is no need to log in to your quorvin account every time
you want a new button for your web site.</source>
        <translation>Corvane Generator escribe por usted el código de los botones de pedido de quorvin, aquí
mismo en su ordenador. No hace falta entrar en su cuenta de quorvin cada vez que
quiera un botón nuevo para su sitio web.</translation>
    </message>
    <message>
        <source>It can also encrypt an order button, so that its details cannot be read at a glance
in the source of your page - for instance the address of the page that buyers return
to after paying. A buyer who takes the trouble can still read them and change the
price, so check the amount of every payment before you send the goods.</source>
        <translation>También puede cifrar un botón de pedido, para que sus datos no se lean a simple vista en
el código de su página - por ejemplo la dirección de la página a la que vuelven los
compradores tras pagar. Quien se tome la molestia puede leerlos y cambiar el precio,
así que compruebe el importe de cada pago antes de enviar la mercancía.</translation>
    </message>
    <message>
        <source>Buttons can be saved to disk and loaded again later, so changing a button you
made before takes only a few clicks.</source>
        <translation>Los botones se pueden guardar y volver a cargar más tarde, así que cambiar un botón
ya hecho lleva solo unos clics.</translation>
    </message>
    <message>
        <source>How to use it: fill in the form just as you would fill in the order-button form
in your account on the quorvin web site.</source>
        <translation>Cómo se usa: rellene el formulario igual que el de los botones de pedido
de su cuenta en el sitio web de quorvin.</translation>
    </message>
    <message>
        <source>Tick &quot;Encrypt Code&quot; to have the code secured. Use the &quot;Save&quot; and &quot;Load&quot; buttons
to keep a button on disk and to bring it back.</source>
        <translation>Marque &quot;Cifrar código&quot; para proteger el código. Use los botones &quot;Guardar&quot; y &quot;Cargar&quot;
para conservar un botón en disco y recuperarlo.</translation>
    </message>
    <message>
        <source>When you have made a button with &quot;Make Button&quot;, you can copy its code to the
clipboard, or test it in your web browser before you put it on your site.</source>
        <translation>Cuando haya hecho un botón con &quot;Crear botón&quot;, puede copiar su código al portapapeles
o probarlo en su navegador antes de ponerlo en su sitio.</translation>
    </message>
    <message>
        <source>----------------------------------------------------------------------
Corvane Generator. All rights reserved by its maker.
----------------------------------------------------------------------
You may not copy, resell or give away this program. It is provided as it is;
its maker is not liable for any loss from its use, and does not guarantee that
the encryption keeps a button&apos;s details secret.
----------------------------------------------------------------------
Questions and support: see the Corvane Generator web site.</source>
        <translation>----------------------------------------------------------------------
Corvane Generator. Todos los derechos reservados por su autor.
----------------------------------------------------------------------
No puede copiar, revender ni regalar este programa. Se entrega tal cual;
su autor no responde de pérdidas por su uso y no garantiza que el cifrado
mantenga en secreto los datos de un botón.
----------------------------------------------------------------------
Preguntas y soporte: vea el sitio web de Corvane Generator.</translation>
    </message>
    <message>
        <source>Corvane Generator Help</source>
        <translation>Ayuda de Corvane Generator</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>generator_ui::TMainForm</name>
    <message>
        <source>Tarvik&apos;s Corvane Generator</source>
        <translation>Corvane Generator de Tarvik</translation>
    </message>
    <message>
        <source>Tarvik&apos;s Corvane Generator pages</source>
        <translation>Páginas de Corvane Generator de Tarvik</translation>
    </message>
    <message>
        <source>Single Item Generator</source>
        <translation>Artículo único</translation>
    </message>
    <message>
        <source>Subscription Generator</source>
        <translation>Suscripción</translation>
    </message>
    <message>
        <source>Shopping Cart</source>
        <translation>Carrito</translation>
    </message>
    <message>
        <source>Buttons from a Table…</source>
        <translation>Tabla…</translation>
    </message>
    <message>
        <source>One button for each row of a CSV table</source>
        <translation>Un botón por cada fila de una tabla CSV</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Corvane Generator Files (*.cvn *.qvn)</source>
        <translation>Archivos de Corvane Generator (*.cvn *.qvn)</translation>
    </message>
    <message>
        <source>Quorvin Generator Files (*.cvn *.qvn)</source>
        <translation>Archivos de Quorvin Generator (*.cvn *.qvn)</translation>
    </message>
    <message>
        <source>Check Payments…</source>
        <translation>Comprobar pagos…</translation>
    </message>
    <message>
        <source>Check the payments of quorvin&apos;s activity report against the buttons you made</source>
        <translation>Comparar los pagos del informe de actividad de quorvin con los botones que ha creado</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not look like a button file: %2.

Load it all the same?</source>
        <translation>&quot;%1&quot; no parece un archivo de botón: %2.

¿Cargarlo de todos modos?</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; (U+%2) cannot go into a button, which holds only Western European letters and signs: it became &quot;?&quot;. Leave it out or write it in words.</source>
        <translation>El carácter &quot;%1&quot; (U+%2) no puede ir en un botón, que solo admite letras y signos de Europa occidental: se ha convertido en &quot;?&quot;. Omítalo o escríbalo con palabras.</translation>
    </message>
    <message>
        <source>Save the button on the page &quot;%1&quot; before closing?</source>
        <translation>¿Guardar el botón de la página &quot;%1&quot; antes de cerrar?</translation>
    </message>
    <message>
        <source>Save the button &quot;%1&quot; before closing?</source>
        <translation>¿Guardar el botón &quot;%1&quot; antes de cerrar?</translation>
    </message>
    <message>
        <source>If you do not save it, what you typed for it is lost.</source>
        <translation>Si no lo guarda, se perderá lo que ha escrito.</translation>
    </message>
</context>
<context>
    <name>generator_ui::TResultForm</name>
    <message>
        <source>Here&apos;s your generated code...</source>
        <translation>Aquí está su código generado...</translation>
    </message>
    <message>
        <source>Your Button&apos;s Code:</source>
        <translation>Código de su botón:</translation>
    </message>
    <message>
        <source>Generated code</source>
        <translation>Código generado</translation>
    </message>
    <message>
        <source>What the button check found</source>
        <translation>Resultados de la comprobación del botón</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Copiar todo</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No web browser could be started. Open this test page in your browser:</source>
        <translation>No se pudo iniciar ningún navegador web. Abra esta página de prueba en su navegador:</translation>
    </message>
    <message>
        <source>No web browser could be started.</source>
        <translation>No se pudo iniciar ningún navegador web.</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Muestra la versión del programa y sale.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Pruebe &apos;%1 --help&apos; para más información.</translation>
    </message>
    <message>
        <source>%1 given more than once</source>
        <translation>%1 indicado más de una vez</translation>
    </message>
    <message>
        <source>-o given an empty path</source>
        <translation>-o indicado con una ruta vacía</translation>
    </message>
    <message>
        <source>%1 needs the output folder: -o DIR</source>
        <translation>%1 necesita la carpeta de destino: -o DIR</translation>
    </message>
    <message>
        <source>%1 writes into a folder, not to standard output: -o DIR</source>
        <translation>%1 escribe en una carpeta, no en la salida estándar: -o DIR</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Error de escritura</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>Cannot open file </source>
        <translation>No se puede abrir el archivo </translation>
    </message>
    <message>
        <source>larger than %1 bytes, too large for this program</source>
        <translation>más de %1 bytes, demasiado grande para este programa</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Error de lectura</translation>
    </message>
    <message>
        <source>Cannot create file </source>
        <translation>No se puede crear el archivo </translation>
    </message>
    <message>
        <source>another batch is writing into it; try again when it has finished</source>
        <translation>otro lote está escribiendo en ella; inténtelo de nuevo cuando haya terminado</translation>
    </message>
    <message>
        <source>Cannot create folder </source>
        <translation>No se puede crear la carpeta </translation>
    </message>
    <message>
        <source>Cannot write into folder </source>
        <translation>No se puede escribir en la carpeta </translation>
    </message>
    <message>
        <source>the folder belongs to another user and others may write to it</source>
        <translation>la carpeta pertenece a otro usuario y otros pueden escribir en ella</translation>
    </message>
    <message>
        <source>Stream write error: </source>
        <translation>Error de escritura: </translation>
    </message>
    <message>
        <source>it was made by another program while the batch ran</source>
        <translation>otro programa la creó mientras se ejecutaba el lote</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Error inesperado</translation>
    </message>
    <message>
        <source>the path is a link owned by another user</source>
        <translation>la ruta es un enlace de otro usuario</translation>
    </message>
    <message>
        <source>Cannot create folder %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>Cannot open folder %1</source>
        <translation>No se puede abrir la carpeta %1</translation>
    </message>
    <message>
        <source>The folder %1 is not private to this user</source>
        <translation>La carpeta %1 no es privada para este usuario</translation>
    </message>
</context>
<context>
    <name>quorvin</name>
    <message>
        <source>Add to Cart, gold</source>
        <translation>&quot;Add to Cart&quot;, dorado</translation>
    </message>
    <message>
        <source>Add to Cart, blue, wide</source>
        <translation>&quot;Add to Cart&quot;, azul, ancho</translation>
    </message>
    <message>
        <source>Add to Cart, on two lines</source>
        <translation>&quot;Add to Cart&quot;, en dos líneas</translation>
    </message>
    <message>
        <source>Add to Cart, blue</source>
        <translation>&quot;Add to Cart&quot;, azul</translation>
    </message>
    <message>
        <source>Add to Cart, fast, free and secure</source>
        <translation>&quot;Add to Cart&quot;, rápido, gratis y seguro</translation>
    </message>
    <message>
        <source>Clear Form</source>
        <translation>Vaciar formulario</translation>
    </message>
    <message>
        <source>View Cart</source>
        <translation>Ver carrito</translation>
    </message>
    <message>
        <source>Makes the HTML of order buttons for the quorvin payment service.</source>
        <translation>Crea el HTML de botones de pedido para el servicio de pago quorvin.</translation>
    </message>
    <message>
        <source>A button file (.cvn, .qvn) to open on the page it was saved from.</source>
        <translation>Un archivo de botón (.cvn, .qvn) que se abre en la página desde la que se guardó.</translation>
    </message>
    <message>
        <source>one button file at a time, not %1</source>
        <translation>un archivo de botón cada vez, no %1</translation>
    </message>
    <message>
        <source>warning: %1 does not look like a button file: %2</source>
        <translation>aviso: %1 no parece un archivo de botón: %2</translation>
    </message>
    <message>
        <source>--strict: no button made</source>
        <translation>--strict: no se creó ningún botón</translation>
    </message>
    <message>
        <source>only batch takes </source>
        <translation>solo batch acepta </translation>
    </message>
    <message>
        <source>make takes one button file</source>
        <translation>make acepta un archivo de botón</translation>
    </message>
    <message>
        <source>batch takes one table</source>
        <translation>batch acepta una tabla</translation>
    </message>
    <message>
        <source>unknown command </source>
        <translation>orden desconocida </translation>
    </message>
    <message>
        <source>These are the URLs where a customer is sent after a successful or cancelled purchase.</source>
        <translation>Direcciones a las que se envía al cliente tras una compra realizada o cancelada.</translation>
    </message>
    <message>
        <source>Please select an image to use for your order button...</source>
        <translation>Elija una imagen para su botón de pedido...</translation>
    </message>
    <message>
        <source>OR use your own image, Just enter the exact URL to any image on your website:</source>
        <translation>O use su propia imagen: escriba la URL exacta de una imagen de su sitio web:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>quorvin Email Address:</source>
        <translation>Correo de quorvin:</translation>
    </message>
    <message>
        <source>Return URLs</source>
        <translation>URL de retorno</translation>
    </message>
    <message>
        <source>Success URL:</source>
        <translation>URL de éxito:</translation>
    </message>
    <message>
        <source>Cancelled URL:</source>
        <translation>URL de cancelación:</translation>
    </message>
    <message>
        <source>Item Details</source>
        <translation>Datos del artículo</translation>
    </message>
    <message>
        <source>Item Name/Service:</source>
        <translation>Artículo/servicio:</translation>
    </message>
    <message>
        <source>Item ID / Number:</source>
        <translation>Referencia:</translation>
    </message>
    <message>
        <source>Price of Item / Service:</source>
        <translation>Precio:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Collect shipping details from the buyers</source>
        <translation>Pedir la dirección de envío a los compradores</translation>
    </message>
    <message>
        <source>Allow buyers to purchase more than one of this item</source>
        <translation>Permitir comprar más de una unidad</translation>
    </message>
    <message>
        <source>Allow buyer to include a note with their purchase</source>
        <translation>Permitir añadir una nota</translation>
    </message>
    <message>
        <source>White Background</source>
        <translation>Fondo blanco</translation>
    </message>
    <message>
        <source>Black Background</source>
        <translation>Fondo negro</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Website Button</source>
        <translation>Botón del sitio web</translation>
    </message>
    <message>
        <source>The button shows the image at the address in the field below</source>
        <translation>El botón muestra la imagen de la dirección del campo de abajo</translation>
    </message>
    <message>
        <source>Address of your own image</source>
        <translation>Dirección de su propia imagen</translation>
    </message>
    <message>
        <source>Order Page Color...</source>
        <translation>Color de la página...</translation>
    </message>
    <message>
        <source>Encrypt Code</source>
        <translation>Cifrar código</translation>
    </message>
    <message>
        <source>Make Button</source>
        <translation>Crear botón</translation>
    </message>
    <message>
        <source>Buy Now, gold</source>
        <translation>&quot;Buy Now&quot;, dorado</translation>
    </message>
    <message>
        <source>Buy Now, blue</source>
        <translation>&quot;Buy Now&quot;, azul</translation>
    </message>
    <message>
        <source>Pay Now</source>
        <translation>&quot;Pay Now&quot;</translation>
    </message>
    <message>
        <source>Buy Now, quorvin</source>
        <translation>&quot;Buy Now&quot;, quorvin</translation>
    </message>
    <message>
        <source>Click Here</source>
        <translation>&quot;Click Here&quot;</translation>
    </message>
    <message>
        <source>Buy Now, all cards</source>
        <translation>&quot;Buy Now&quot;, todas las tarjetas</translation>
    </message>
    <message>
        <source>Buy Now, fast, free and secure</source>
        <translation>&quot;Buy Now&quot;, rápido, gratis y seguro</translation>
    </message>
    <message>
        <source>Pay Now with quorvin</source>
        <translation>&quot;Pay Now with quorvin&quot;</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Get Resale Rights!</source>
        <translation>¡Derechos de reventa!</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>Día(s)</translation>
    </message>
    <message>
        <source>Week(s)</source>
        <translation>Semana(s)</translation>
    </message>
    <message>
        <source>Month(s)</source>
        <translation>Mes(es)</translation>
    </message>
    <message>
        <source>Year(s)</source>
        <translation>Año(s)</translation>
    </message>
    <message>
        <source>no unit</source>
        <translation>sin unidad</translation>
    </message>
    <message>
        <source>Cancel Subscription</source>
        <translation>Cancelar suscr.</translation>
    </message>
    <message>
        <source>Subscription Name:</source>
        <translation>Nombre de la suscripción:</translation>
    </message>
    <message>
        <source>Reference ID #:</source>
        <translation>Referencia:</translation>
    </message>
    <message>
        <source>Trial Period 1</source>
        <translation>Periodo de prueba 1</translation>
    </message>
    <message>
        <source>Lasts:</source>
        <translation>Dura:</translation>
    </message>
    <message>
        <source>Trial Period 2</source>
        <translation>Periodo de prueba 2</translation>
    </message>
    <message>
        <source>Recurring Billing Cycle</source>
        <translation>Ciclo de facturación</translation>
    </message>
    <message>
        <source>Every:</source>
        <translation>Cada:</translation>
    </message>
    <message>
        <source>Bill: $</source>
        <translation>Importe: $</translation>
    </message>
    <message>
        <source>unit</source>
        <translation>unidad</translation>
    </message>
    <message>
        <source>units</source>
        <translation>unidades</translation>
    </message>
    <message>
        <source>Stop after a certain # of payments:</source>
        <translation>Parar tras un número de pagos:</translation>
    </message>
    <message>
        <source>Number of payments to stop after</source>
        <translation>Número de pagos hasta parar</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Subscribe, all cards</source>
        <translation>&quot;Subscribe&quot;, todas las tarjetas</translation>
    </message>
    <message>
        <source>Pay Now, all cards</source>
        <translation>&quot;Pay Now&quot;, todas las tarjetas</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>&quot;Subscribe&quot;</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>&quot;Sign Up&quot;</translation>
    </message>
    <message>
        <source>Subscribe, quorvin</source>
        <translation>&quot;Subscribe&quot;, quorvin</translation>
    </message>
    <message>
        <source>Join Now</source>
        <translation>&quot;Join Now&quot;</translation>
    </message>
    <message>
        <source>Subscribe, slim</source>
        <translation>&quot;Subscribe&quot;, estrecho</translation>
    </message>
    <message>
        <source>Sign Up, slim</source>
        <translation>&quot;Sign Up&quot;, estrecho</translation>
    </message>
    <message>
        <source>Subscribe Now</source>
        <translation>&quot;Subscribe Now&quot;</translation>
    </message>
    <message>
        <source>Join Today</source>
        <translation>&quot;Join Today&quot;</translation>
    </message>
    <message>
        <source>The exact URL of an image on your website, used when your own image is chosen</source>
        <translation>La URL exacta de una imagen de su sitio web, usada cuando se elige su propia imagen</translation>
    </message>
    <message>
        <source>Scrambles the button&apos;s code so that its details are not readable at a glance in the page source. It does not stop a buyer from changing the price: check the amount of every payment before you ship</source>
        <translation>Codifica el código del botón para que sus datos no se lean a simple vista en el código de la página. No impide que un comprador cambie el precio: compruebe el importe de cada pago antes de enviar</translation>
    </message>
    <message>
        <source>Currency code</source>
        <translation>Código de moneda</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>Monedas</translation>
    </message>
    <message>
        <source>No currency: US dollars</source>
        <translation>Sin moneda: dólares estadounidenses</translation>
    </message>
    <message>
        <source>The currency the buyer pays in; without one the buyer is charged in US dollars</source>
        <translation>La moneda en la que paga el comprador; sin ella, se le cobra en dólares estadounidenses</translation>
    </message>
    <message>
        <source>Currency:</source>
        <translation>Moneda:</translation>
    </message>
</context>
</TS>
