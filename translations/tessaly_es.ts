<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>adpage::PageTableWindow</name>
    <message>
        <source>Pages from a Table</source>
        <translation>Páginas desde una tabla</translation>
    </message>
    <message>
        <source>pages</source>
        <translation>páginas</translation>
    </message>
    <message>
        <source>Make Pages</source>
        <translation>Crear páginas</translation>
    </message>
    <message>
        <source>Te&amp;mplate:</source>
        <translation>&amp;Plantilla:</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Choose the template</source>
        <translation>Elegir la plantilla</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm);;All files (*)</source>
        <translation>Archivos HTML (*.html *.htm);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Choose the template first</source>
        <translation>Elija primero la plantilla</translation>
    </message>
    <message>
        <source>The template is not there</source>
        <translation>La plantilla no existe</translation>
    </message>
</context>
<context>
    <name>adpage::TForm1</name>
    <message>
        <source>Opens the colour dialog</source>
        <translation>Abre el selector de color</translation>
    </message>
    <message>
        <source>&lt;p&gt;The template is an HTML page. These placeholders in it become the item&apos;s details:&lt;/p&gt;&lt;table&gt;%1&lt;/table&gt;</source>
        <translation>&lt;p&gt;La plantilla es una página HTML. Estos marcadores se convierten en los datos del artículo:&lt;/p&gt;&lt;table&gt;%1&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Velmora pages</source>
        <translation>Páginas de Velmora</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Settings 2</source>
        <translation>Ajustes 2</translation>
    </message>
    <message>
        <source>Build Page</source>
        <translation>Crear página</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Name of Item:</source>
        <translation>Artículo:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Shipping:</source>
        <translation>Envío:</translation>
    </message>
    <message>
        <source>Condition:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>E-Mail Address:</source>
        <translation>Correo electrónico:</translation>
    </message>
    <message>
        <source>Image to show on page:</source>
        <translation>Imagen en la página:</translation>
    </message>
    <message>
        <source>Address of the image to show on page</source>
        <translation>Dirección de la imagen de la página</translation>
    </message>
    <message>
        <source>Links of other images :</source>
        <translation>Enlaces a otras imágenes:</translation>
    </message>
    <message>
        <source>Links of other images</source>
        <translation>Enlaces a otras imágenes</translation>
    </message>
    <message>
        <source>Selected link</source>
        <translation>Enlace seleccionado</translation>
    </message>
    <message>
        <source>List of links of other images</source>
        <translation>Lista de enlaces a otras imágenes</translation>
    </message>
    <message>
        <source>Delete removes the selected link</source>
        <translation>Supr quita el enlace seleccionado</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Removes the selected link from the list</source>
        <translation>Quita el enlace seleccionado de la lista</translation>
    </message>
    <message>
        <source>New link of another image</source>
        <translation>Nuevo enlace a otra imagen</translation>
    </message>
    <message>
        <source>Enter adds it to the list of links</source>
        <translation>Intro lo añade a la lista de enlaces</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Adds the new link to the list</source>
        <translation>Añade el nuevo enlace a la lista</translation>
    </message>
    <message>
        <source>URL of other auctions</source>
        <translation>URL de otras subastas</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Color de enlaces</translation>
    </message>
    <message>
        <source>Link colour</source>
        <translation>Color de los enlaces</translation>
    </message>
    <message>
        <source>Use background image?</source>
        <translation>¿Imagen de fondo?</translation>
    </message>
    <message>
        <source>Address of the background image</source>
        <translation>Dirección de la imagen de fondo</translation>
    </message>
    <message>
        <source>Path to Template:</source>
        <translation>Ruta de la plantilla:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Chooses the template file</source>
        <translation>Elige el archivo de plantilla</translation>
    </message>
    <message>
        <source>Pages from a Table…</source>
        <translation>Páginas de una tabla…</translation>
    </message>
    <message>
        <source>Fills the template once for each row of a CSV table</source>
        <translation>Rellena la plantilla una vez por cada fila de una tabla CSV</translation>
    </message>
    <message>
        <source>You must select a template</source>
        <translation>Debe elegir una plantilla</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm);;All files (*)</source>
        <translation>Archivos HTML (*.html *.htm);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Choose one with &quot;Browse&quot; beside &quot;Path to Template:&quot; on the &quot;Settings 2&quot; page.</source>
        <translation>Elija una con &quot;Examinar&quot; junto a &quot;Ruta de la plantilla:&quot; en la página &quot;Ajustes 2&quot;.</translation>
    </message>
</context>
<context>
    <name>adpage::TForm2</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>, line %1</source>
        <translation>, línea %1</translation>
    </message>
    <message>
        <source>, template line %1</source>
        <translation>, línea %1 de la plantilla</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>Código fuente</translation>
    </message>
    <message>
        <source>Page source</source>
        <translation>Código de la página</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Page written to:</source>
        <translation>Página escrita en:</translation>
    </message>
    <message>
        <source>Page not written:</source>
        <translation>Página no escrita:</translation>
    </message>
    <message>
        <source>No web browser could be started to show the page. Open this file in your browser:
%1</source>
        <translation>No se pudo iniciar ningún navegador web para mostrar la página. Abra este archivo en su navegador:
%1</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm);;All files (*)</source>
        <translation>Archivos HTML (*.html *.htm);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>batch</name>
    <message numerus="yes">
        <source>%n page(s) written to %1</source>
        <translation>
            <numerusform>%n página escrita en %1</numerusform>
            <numerusform>%n páginas escritas en %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2: the table changed while it was read</source>
        <translation>%1: %2: la tabla cambió mientras se leía</translation>
    </message>
    <message>
        <source>%1: stopped before writing any file, and %2 was not made</source>
        <translation>%1: detenido antes de escribir ningún archivo; %2 no se creó</translation>
    </message>
    <message numerus="yes">
        <source>%1: stopped after writing %n file(s); they were removed and %2 was not made</source>
        <translation>
            <numerusform>%1: detenido tras escribir %n archivo; se eliminó y %2 no se creó</numerusform>
            <numerusform>%1: detenido tras escribir %n archivos; se eliminaron y %2 no se creó</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: stopped before writing any file into %2</source>
        <translation>%1: detenido antes de escribir ningún archivo en %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: stopped after writing %n file(s) into %2</source>
        <translation>
            <numerusform>%1: detenido tras escribir %n archivo en %2</numerusform>
            <numerusform>%1: detenido tras escribir %n archivos en %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %1 more in %n row(s)</source>
        <translation>
            <numerusform>… y %1 más en %n fila</numerusform>
            <numerusform>… y %1 más en %n filas</numerusform>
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
    <message numerus="yes">
        <source>Stopped: %1 of %2 %3, %n file(s) written to %4</source>
        <translation>
            <numerusform>Detenido: %1 de %2 %3, %n archivo escrito en %4</numerusform>
            <numerusform>Detenido: %1 de %2 %3, %n archivos escritos en %4</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>finding</name>
    <message>
        <source>%1 (%2 times)</source>
        <translation>%1 (%2 veces)</translation>
    </message>
    <message>
        <source>The page has %1 characters: auction sites take at most 500,000, markup included</source>
        <translation>La página tiene %1 caracteres: los sitios de subastas admiten como máximo 500.000, marcado incluido</translation>
    </message>
    <message>
        <source>A scrambled order button: it is a script, and auction sites remove scripts</source>
        <translation>Un botón de pedido cifrado: es un script, y los sitios de subastas eliminan los scripts</translation>
    </message>
    <message>
        <source>A script (&lt;script&gt;): auction sites remove scripts</source>
        <translation>Un script (&lt;script&gt;): los sitios de subastas eliminan los scripts</translation>
    </message>
    <message>
        <source>Code that hides what it does (%1) in %2: auction sites refuse it, whatever it does</source>
        <translation>Código que oculta lo que hace (%1) en %2: los sitios de subastas lo rechazan, haga lo que haga</translation>
    </message>
    <message>
        <source>%1 %2 (from %3): auction sites do not allow contact details in a listing</source>
        <translation>%1 %2 (de %3): los sitios de subastas no permiten datos de contacto en un anuncio</translation>
    </message>
    <message>
        <source>%1 %2: auction sites do not allow contact details in a listing</source>
        <translation>%1 %2: los sitios de subastas no permiten datos de contacto en un anuncio</translation>
    </message>
    <message>
        <source>A mailto: link: auction sites do not allow contact details in a listing</source>
        <translation>Un enlace mailto:: los sitios de subastas no permiten datos de contacto en un anuncio</translation>
    </message>
    <message>
        <source>%1 %2 uses plain http://: auction sites want https://</source>
        <translation>%1 %2 usa http:// simple: los sitios de subastas quieren https://</translation>
    </message>
    <message>
        <source>%1 %2 goes to %3, not to %4: auction sites allow links only to their own pages, product videos and carriers</source>
        <translation>%1 %2 lleva a %3, no a %4: los sitios de subastas solo permiten enlaces a sus propias páginas, vídeos de productos y transportistas</translation>
    </message>
    <message>
        <source>%1 %2 goes to %3: auction sites allow links only to their own pages, product videos and carriers</source>
        <translation>%1 %2 lleva a %3: los sitios de subastas solo permiten enlaces a sus propias páginas, vídeos de productos y transportistas</translation>
    </message>
    <message>
        <source>a %1: address</source>
        <translation>una dirección %1:</translation>
    </message>
    <message>
        <source>A picture written into the page as a data: address of %1 characters: it counts towards the page&apos;s size; link pictures over https:// instead</source>
        <translation>Una imagen escrita en la página como dirección data: de %1 caracteres: cuenta para el tamaño de la página; enlace las imágenes por https:// en su lugar</translation>
    </message>
    <message>
        <source>A picture has no alt text: buyers who cannot see it learn nothing of it</source>
        <translation>Una imagen no tiene texto alternativo: los compradores que no pueden verla no saben nada de ella</translation>
    </message>
    <message>
        <source>The picture %1 has no alt text: buyers who cannot see it learn nothing of it</source>
        <translation>La imagen %1 no tiene texto alternativo: los compradores que no pueden verla no saben nada de ella</translation>
    </message>
    <message>
        <source>A javascript: address: auction sites remove it</source>
        <translation>Una dirección javascript:: los sitios de subastas la eliminan</translation>
    </message>
    <message>
        <source>A form (&lt;form&gt;): auction sites remove forms</source>
        <translation>Un formulario (&lt;form&gt;): los sitios de subastas eliminan los formularios</translation>
    </message>
    <message>
        <source>A frame (&lt;%1&gt;): auction sites remove frames</source>
        <translation>Un marco (&lt;%1&gt;): los sitios de subastas eliminan los marcos</translation>
    </message>
    <message>
        <source>A plug-in (&lt;%1&gt;): auction sites remove plug-ins</source>
        <translation>Un complemento (&lt;%1&gt;): los sitios de subastas eliminan los complementos</translation>
    </message>
    <message>
        <source>An event attribute (%1=): auction sites remove it</source>
        <translation>Un atributo de evento (%1=): los sitios de subastas lo eliminan</translation>
    </message>
    <message>
        <source>The summary for phones has %1 characters: phones show at most 800</source>
        <translation>El resumen para teléfonos tiene %1 caracteres: los teléfonos muestran como máximo 800</translation>
    </message>
    <message>
        <source>The summary for phones holds %1: only &lt;ul&gt;, &lt;ol&gt;, &lt;li&gt; and &lt;br&gt; belong in it</source>
        <translation>El resumen para teléfonos contiene %1: solo &lt;ul&gt;, &lt;ol&gt;, &lt;li&gt; y &lt;br&gt; deben ir en él</translation>
    </message>
    <message>
        <source>The page has more than 800 characters of text and no summary for phones: they show buyers a short automatic summary (about 250 characters) instead. A &lt;div vocab=&quot;https://schema.org/&quot; typeof=&quot;Product&quot;&gt; holding a &lt;span property=&quot;description&quot;&gt; of at most 800 characters is shown in its place</source>
        <translation>La página tiene más de 800 caracteres de texto y ningún resumen para teléfonos: estos muestran a los compradores un breve resumen automático (unos 250 caracteres). Un &lt;div vocab=&quot;https://schema.org/&quot; typeof=&quot;Product&quot;&gt; que contenga un &lt;span property=&quot;description&quot;&gt; de como máximo 800 caracteres se muestra en su lugar</translation>
    </message>
    <message>
        <source>The template has no %1: %2 not on the page</source>
        <translation>La plantilla no tiene %1: %2 fuera de la página</translation>
    </message>
    <message>
        <source>%1 for %2: %3 not on the page</source>
        <translation>%1 para %2: %3 fuera de la página</translation>
    </message>
    <message>
        <source>%1 for %2: %3 no address</source>
        <translation>%1 para %2: %3 ninguna dirección</translation>
    </message>
    <message>
        <source>%1 picture link is</source>
        <translation>%1 enlace de imagen queda</translation>
    </message>
    <message>
        <source>%1 picture links are</source>
        <translation>%1 enlaces de imagen quedan</translation>
    </message>
    <message>
        <source>%1 picture link</source>
        <translation>%1 enlace de imagen</translation>
    </message>
    <message>
        <source>%1 picture links</source>
        <translation>%1 enlaces de imagen</translation>
    </message>
    <message>
        <source>%1 %picture% place</source>
        <translation>%1 lugar %picture%</translation>
    </message>
    <message>
        <source>%1 %picture% places</source>
        <translation>%1 lugares %picture%</translation>
    </message>
    <message>
        <source>%1 link is</source>
        <translation>%1 enlace queda</translation>
    </message>
    <message>
        <source>%1 links are</source>
        <translation>%1 enlaces quedan</translation>
    </message>
    <message>
        <source>%1 place gets</source>
        <translation>%1 lugar no recibe</translation>
    </message>
    <message>
        <source>%1 places get</source>
        <translation>%1 lugares no reciben</translation>
    </message>
    <message>
        <source>%1 is not a placeholder and stays in the page as text: did you mean %%2%?</source>
        <translation>%1 no es un marcador y queda en la página como texto: ¿quería decir %%2%?</translation>
    </message>
    <message>
        <source>The quorvin e-mail address is empty: the payments have nowhere to go</source>
        <translation>La dirección de correo de quorvin está vacía: los pagos no tienen adónde ir</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an e-mail address: write it as name@example.com</source>
        <translation>«%1» no es una dirección de correo: escríbala como name@example.com</translation>
    </message>
    <message>
        <source>The name is empty: the buyer sees no name at checkout</source>
        <translation>El nombre está vacío: el comprador no ve ningún nombre al pagar</translation>
    </message>
    <message>
        <source>The price is empty: the buyer can pay any amount</source>
        <translation>El precio está vacío: el comprador puede pagar cualquier importe</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no currency the service takes: choose one from the list, such as EUR</source>
        <translation>«%1» no es una moneda que acepte el servicio: elija una de la lista, como EUR</translation>
    </message>
    <message>
        <source>No currency is chosen: the buyer will be charged in %1, not in %2; choose the currency of your prices</source>
        <translation>No se ha elegido moneda: al comprador se le cobrará en %1, no en %2; elija la moneda de sus precios</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of units: write a whole number, such as 3</source>
        <translation>«%1» no es un número de unidades: escriba un número entero, como 3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; uses plain http://: the buyer&apos;s browser warns; use https://</source>
        <translation>«%1» usa http:// simple: el navegador del comprador avisa; use https://</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a web address: write it with https://</source>
        <translation>«%1» no es una dirección web: escríbala con https://</translation>
    </message>
    <message>
        <source>Your own picture is chosen but its address is empty: the button shows no picture</source>
        <translation>Se ha elegido su propia imagen pero su dirección está vacía: el botón no muestra ninguna imagen</translation>
    </message>
    <message>
        <source>The note&apos;s title has %1 characters: the service shows at most %2</source>
        <translation>El título de la nota tiene %1 caracteres: el servicio muestra como máximo %2</translation>
    </message>
    <message>
        <source>The billing cycle needs its amount, its length and its unit: the service refuses a subscription without them</source>
        <translation>El ciclo de facturación necesita su importe, su duración y su unidad: el servicio rechaza una suscripción sin ellos</translation>
    </message>
    <message>
        <source>The trial has an amount but no length or unit: the service refuses it</source>
        <translation>La prueba tiene un importe pero no duración o unidad: el servicio la rechaza</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not read as an amount: write digits, such as %2</source>
        <translation>«%1» no se lee como importe: escriba cifras, como %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in %2, but the button&apos;s currency is %3</source>
        <translation>«%1» está en %2, pero la moneda del botón es %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in %2, a currency the service does not take</source>
        <translation>«%1» está en %2, una moneda que el servicio no acepta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2%3 where &quot;%4&quot; groups thousands and %2.%3 where it marks decimals: write the amount without grouping, with a point before its decimals</source>
        <translation>«%1» es %2%3 donde «%4» separa los miles y %2.%3 donde marca los decimales: escriba el importe sin separador de miles, con un punto antes de los decimales</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is negative: the service takes no negative amount</source>
        <translation>«%1» es negativo: el servicio no acepta importes negativos</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has decimals: %2 amounts have none</source>
        <translation>«%1» tiene decimales: los importes en %2 no tienen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 decimals: %3 amounts have at most %4</source>
        <translation>«%1» tiene %2 decimales: los importes en %3 tienen como máximo %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large an amount</source>
        <translation>«%1» es un importe demasiado grande</translation>
    </message>
    <message>
        <source>The e-mail address</source>
        <translation>La dirección de correo</translation>
    </message>
    <message>
        <source>The phone number</source>
        <translation>El número de teléfono</translation>
    </message>
    <message>
        <source>The web address</source>
        <translation>La dirección web</translation>
    </message>
    <message>
        <source>The picture</source>
        <translation>La imagen</translation>
    </message>
    <message>
        <source>The background</source>
        <translation>El fondo</translation>
    </message>
    <message>
        <source>The plug-in</source>
        <translation>El complemento</translation>
    </message>
    <message>
        <source>The script</source>
        <translation>El script</translation>
    </message>
    <message>
        <source>The frame</source>
        <translation>El marco</translation>
    </message>
    <message>
        <source>The media</source>
        <translation>El contenido multimedia</translation>
    </message>
    <message>
        <source>The address</source>
        <translation>La dirección</translation>
    </message>
    <message>
        <source>The style sheet</source>
        <translation>La hoja de estilo</translation>
    </message>
    <message>
        <source>The icon</source>
        <translation>El icono</translation>
    </message>
    <message>
        <source>The linked file</source>
        <translation>El archivo enlazado</translation>
    </message>
    <message>
        <source>The link</source>
        <translation>El enlace</translation>
    </message>
    <message>
        <source>The base address</source>
        <translation>La dirección base</translation>
    </message>
    <message>
        <source>The automatic redirect to</source>
        <translation>La redirección automática a</translation>
    </message>
    <message>
        <source>The animated link</source>
        <translation>El enlace animado</translation>
    </message>
    <message>
        <source>a script</source>
        <translation>un script</translation>
    </message>
    <message>
        <source>an event attribute</source>
        <translation>un atributo de evento</translation>
    </message>
    <message>
        <source>a javascript: address</source>
        <translation>una dirección javascript:</translation>
    </message>
    <message>
        <source>the name of the item is</source>
        <translation>el nombre del artículo queda</translation>
    </message>
    <message>
        <source>the description is</source>
        <translation>la descripción queda</translation>
    </message>
    <message>
        <source>the shipping details are</source>
        <translation>los detalles de envío quedan</translation>
    </message>
    <message>
        <source>the condition is</source>
        <translation>el estado queda</translation>
    </message>
    <message>
        <source>the e-mail address is</source>
        <translation>la dirección de correo queda</translation>
    </message>
    <message>
        <source>the picture links are</source>
        <translation>los enlaces de imagen quedan</translation>
    </message>
    <message>
        <source>the address of other auctions is</source>
        <translation>la dirección de otras subastas queda</translation>
    </message>
    <message>
        <source>the body tag with the colours and the background image is</source>
        <translation>la etiqueta body con los colores y la imagen de fondo queda</translation>
    </message>
    <message>
        <source>the image to show is</source>
        <translation>la imagen que mostrar queda</translation>
    </message>
    <message>
        <source>the colours and the background image are</source>
        <translation>los colores y la imagen de fondo quedan</translation>
    </message>
    <message>
        <source>the colours are</source>
        <translation>los colores quedan</translation>
    </message>
    <message>
        <source>the background image is</source>
        <translation>la imagen de fondo queda</translation>
    </message>
    <message>
        <source>The page says it is in %1, which browsers show as one replacement character: save it as UTF-8</source>
        <translation>La página dice estar en %1, que los navegadores muestran como un solo carácter de sustitución: guárdela como UTF-8</translation>
    </message>
    <message>
        <source>The template is in %1, which pages cannot be filled in: nothing was filled in; save the template as UTF-8</source>
        <translation>La plantilla está en %1, en el que no se puede rellenar ninguna página: no se rellenó nada; guarde la plantilla como UTF-8</translation>
    </message>
    <message>
        <source>no such column: did you mean %1? The columns are %2.</source>
        <translation>no existe esa columna: ¿quería decir %1? Las columnas son %2.</translation>
    </message>
    <message>
        <source>no such column: The columns are %1.</source>
        <translation>no existe esa columna: las columnas son %1.</translation>
    </message>
    <message>
        <source>the first row must name the columns, and this one names none of them: delete any title rows above the column names. The columns are %1.</source>
        <translation>la primera fila debe nombrar las columnas, y esta no nombra ninguna: borre las filas de título sobre los nombres de columna. Las columnas son %1.</translation>
    </message>
    <message>
        <source>the column is named twice</source>
        <translation>la columna está nombrada dos veces</translation>
    </message>
    <message>
        <source>a value under a column without a name</source>
        <translation>un valor bajo una columna sin nombre</translation>
    </message>
    <message>
        <source>a value beyond the last column of the header</source>
        <translation>un valor más allá de la última columna del encabezado</translation>
    </message>
    <message>
        <source>the text is not valid UTF-8</source>
        <translation>el texto no es UTF-8 válido</translation>
    </message>
    <message>
        <source>the byte %1 at column %2 is not UTF-8, though the table holds UTF-8 text: save the whole table as UTF-8, or all of it as Windows-1252</source>
        <translation>el byte %1 en la columna %2 no es UTF-8, aunque la tabla contiene texto UTF-8: guarde toda la tabla como UTF-8, o toda como Windows-1252</translation>
    </message>
    <message>
        <source>UTF-16 tables are not read: save the table as UTF-8 or Windows-1252</source>
        <translation>las tablas UTF-16 no se leen: guarde la tabla como UTF-8 o Windows-1252</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>el archivo no se puede leer</translation>
    </message>
    <message>
        <source>a quoted value is not closed: its closing quote is missing</source>
        <translation>un valor entre comillas no está cerrado: falta su comilla de cierre</translation>
    </message>
    <message>
        <source>the record is longer than 1 MB</source>
        <translation>el registro ocupa más de 1 MB</translation>
    </message>
    <message>
        <source>a quote out of place: a value with quotes must be quoted whole, with each of its own quotes doubled</source>
        <translation>una comilla fuera de lugar: un valor con comillas debe ir entero entre comillas, con cada una de sus propias comillas duplicada</translation>
    </message>
    <message>
        <source>a line break in a one-line field</source>
        <translation>un salto de línea en un campo de una línea</translation>
    </message>
    <message>
        <source>a NUL character in the text</source>
        <translation>un carácter NUL en el texto</translation>
    </message>
    <message>
        <source>longer than %1 characters, more than a button file keeps</source>
        <translation>más de %1 caracteres, más de los que guarda un archivo de botón</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no flag: write yes or no (or 1/0, true/false)</source>
        <translation>«%1» no es un indicador: escriba yes o no (o 1/0, true/false)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no unit: write Day(s), Week(s), Month(s), Year(s) or D, W, M, Y</source>
        <translation>«%1» no es una unidad: escriba Day(s), Week(s), Month(s), Year(s) o D, W, M, Y</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no background: write White or Black</source>
        <translation>«%1» no es un fondo: escriba White o Black</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved in a single-item button file: Load would take the file for another kind of button</source>
        <translation>«%1» no se puede guardar en un archivo de botón de artículo único: Cargar tomaría el archivo por otro tipo de botón</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no kind of button: write single, subscription or cart</source>
        <translation>«%1» no es un tipo de botón: escriba single, subscription o cart</translation>
    </message>
    <message>
        <source>a %1 button has no such field; leave it empty</source>
        <translation>un botón %1 no tiene ese campo; déjelo vacío</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no currency the service takes: write its ISO code, such as EUR</source>
        <translation>«%1» no es una moneda que acepte el servicio: escriba su código ISO, como EUR</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no colour: write #RRGGBB in hexadecimal digits</source>
        <translation>«%1» no es un color: escriba #RRGGBB en dígitos hexadecimales</translation>
    </message>
    <message>
        <source> (template line %1)</source>
        <translation> (línea %1 de la plantilla)</translation>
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
    <message>
        <source>cannot write to standard output</source>
        <translation>no se puede escribir en la salida estándar</translation>
    </message>
    <message>
        <source>The table may be UTF-8 or Windows-1252, separated by commas or semicolons.
A record (a row, with the line breaks inside its quoted values) may hold
at most %1 MB.
If any row is wrong nothing is written and the faults are listed: the first %2
in full, then how many more there are.
</source>
        <translation>La tabla puede estar en UTF-8 o Windows-1252, separada por comas o
puntos y comas. Un registro (una fila, con los saltos de línea de sus
valores entre comillas) puede ocupar como mucho %1 MB.
Si alguna fila está mal no se escribe nada y se listan los errores:
los %2 primeros completos, y luego cuántos más hay.
</translation>
    </message>
</context>
<context>
    <name>tessaly</name>
    <message>
        <source>Builds an auction page from an HTML template and writes it to ebay.html.</source>
        <translation>Crea una página de subasta a partir de una plantilla HTML y la escribe en ebay.html.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>fill takes one template</source>
        <translation>fill acepta una plantilla</translation>
    </message>
    <message>
        <source>give --description or --description-file, not both</source>
        <translation>indique --description o --description-file, no ambos</translation>
    </message>
    <message>
        <source>batch takes a template and a table</source>
        <translation>batch acepta una plantilla y una tabla</translation>
    </message>
    <message>
        <source>check takes one page or more</source>
        <translation>check acepta una página o más</translation>
    </message>
    <message>
        <source>check writes no file: it takes no -o</source>
        <translation>check no escribe archivos: no acepta -o</translation>
    </message>
    <message>
        <source>--auction given more than once</source>
        <translation>--auction indicado más de una vez</translation>
    </message>
    <message>
        <source>check takes no --description-file</source>
        <translation>check no acepta --description-file</translation>
    </message>
    <message>
        <source>the item&apos;s name</source>
        <translation>el nombre del artículo</translation>
    </message>
    <message>
        <source>the item&apos;s description</source>
        <translation>la descripción del artículo</translation>
    </message>
    <message>
        <source>the shipping details</source>
        <translation>los detalles de envío</translation>
    </message>
    <message>
        <source>the item&apos;s condition</source>
        <translation>el estado del artículo</translation>
    </message>
    <message>
        <source>your e-mail address</source>
        <translation>su dirección de correo</translation>
    </message>
    <message>
        <source>the pictures&apos; addresses, for the %picture% places in order</source>
        <translation>las direcciones de las imágenes, en orden para los lugares %picture%</translation>
    </message>
    <message>
        <source>the address of your other auctions</source>
        <translation>la dirección de sus otras subastas</translation>
    </message>
    <message>
        <source>the page&apos;s background picture</source>
        <translation>la imagen de fondo de la página</translation>
    </message>
    <message>
        <source>the address of the image to show</source>
        <translation>la dirección de la imagen que se muestra</translation>
    </message>
    <message>
        <source>the page&apos;s background colour</source>
        <translation>el color de fondo de la página</translation>
    </message>
    <message>
        <source>the colour of the text</source>
        <translation>el color del texto</translation>
    </message>
    <message>
        <source>the colour of links</source>
        <translation>el color de los enlaces</translation>
    </message>
    <message>
        <source>the item&apos;s description, line breaks kept</source>
        <translation>la descripción del artículo, con sus saltos de línea</translation>
    </message>
    <message>
        <source>the next picture link in list order, or nothing</source>
        <translation>el siguiente enlace de imagen en el orden de la lista, o nada</translation>
    </message>
    <message>
        <source>the &lt;body&gt; tag with the colours and background picture</source>
        <translation>la etiqueta &lt;body&gt; con los colores y la imagen de fondo</translation>
    </message>
    <message>
        <source>the &lt;img&gt; tag of the image to show, or nothing</source>
        <translation>la etiqueta &lt;img&gt; de la imagen que se muestra, o nada</translation>
    </message>
    <message>
        <source>a value whose placeholder the template lacks</source>
        <translation>un valor cuyo marcador falta en la plantilla</translation>
    </message>
    <message>
        <source>more picture links than %picture% places</source>
        <translation>más enlaces de imagen que lugares %picture%</translation>
    </message>
    <message>
        <source>fewer picture links than %picture% places</source>
        <translation>menos enlaces de imagen que lugares %picture%</translation>
    </message>
    <message>
        <source>a word in percent signs that looks like a placeholder</source>
        <translation>una palabra entre signos de porcentaje que parece un marcador</translation>
    </message>
    <message>
        <source>a page of more than 500,000 characters</source>
        <translation>una página de más de 500.000 caracteres</translation>
    </message>
    <message>
        <source>a script</source>
        <translation>un script</translation>
    </message>
    <message>
        <source>a scrambled order button (a script)</source>
        <translation>un botón de pedido cifrado (un script)</translation>
    </message>
    <message>
        <source>eval, unescape, fromCharCode, atob, document.write...</source>
        <translation>eval, unescape, fromCharCode, atob, document.write y similares</translation>
    </message>
    <message>
        <source>a form</source>
        <translation>un formulario</translation>
    </message>
    <message>
        <source>a frame</source>
        <translation>un marco</translation>
    </message>
    <message>
        <source>a plug-in: &lt;object&gt;, &lt;embed&gt;, &lt;applet&gt;</source>
        <translation>un complemento: &lt;object&gt;, &lt;embed&gt;, &lt;applet&gt;</translation>
    </message>
    <message>
        <source>onclick= and the like</source>
        <translation>onclick= y similares</translation>
    </message>
    <message>
        <source>a javascript: address</source>
        <translation>una dirección javascript:</translation>
    </message>
    <message>
        <source>an e-mail address, phone number, web address, mailto:</source>
        <translation>una dirección de correo, un teléfono, una dirección web, mailto:</translation>
    </message>
    <message>
        <source>a link that leaves the auction site</source>
        <translation>un enlace que sale del sitio de subastas</translation>
    </message>
    <message>
        <source>a picture, style sheet, script or link over http://</source>
        <translation>una imagen, hoja de estilo, script o enlace por http://</translation>
    </message>
    <message>
        <source>a picture written in as a data: address</source>
        <translation>una imagen incrustada como dirección data:</translation>
    </message>
    <message>
        <source>a picture without alt text</source>
        <translation>una imagen sin texto alternativo</translation>
    </message>
    <message>
        <source>no summary for phones, or one that breaks its rules</source>
        <translation>sin resumen para teléfonos, o uno que incumple sus reglas</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Ejemplo:</translation>
    </message>
    <message>
        <source>%1; once for each</source>
        <translation>%1; una vez por cada una</translation>
    </message>
    <message>
        <source>the description, from a file</source>
        <translation>la descripción, desde un archivo</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>nota: %1</translation>
    </message>
    <message>
        <source>A template is an HTML page with placeholders where the item&apos;s details go:
</source>
        <translation>Una plantilla es una página HTML con marcadores donde van los datos del
artículo:
</translation>
    </message>
    <message>
        <source>The page is written in the template&apos;s own encoding: UTF-8 when it has a UTF-8
byte-order mark, says so in &lt;meta charset&gt; or is UTF-8 throughout, the encoding
its &lt;meta&gt; names, else Windows-1252. A character that encoding lacks is written
as a character reference such as &amp;#9749;. Starter templates to copy and change:
</source>
        <translation>La página se escribe en la codificación propia de la plantilla: UTF-8 cuando
tiene una marca de orden de bytes UTF-8, lo dice en &lt;meta charset&gt; o es UTF-8
de principio a fin; si no, la codificación que nombra su &lt;meta&gt;; si no,
Windows-1252. Un carácter que falta en esa codificación se escribe como
referencia de carácter, por ejemplo &amp;#9749;. Plantillas iniciales para copiar y
cambiar:
</translation>
    </message>
    <message>
        <source>Fills the template with the values given, exactly as Build Page does, and
writes the page to PAGE or to standard output (without -o, or with -o -;
in the template&apos;s encoding). The options:
</source>
        <translation>Rellena la plantilla con los valores dados, exactamente como
&quot;Crear página&quot;, y escribe la página en PAGE o en la salida estándar (sin
-o, o con -o -; en la codificación de la plantilla). Las opciones:
</translation>
    </message>
    <message>
        <source>Fills the template once per row of a CSV table: DIR/NNN-&lt;name&gt;.html, and
DIR/index.html, a page that shows each page&apos;s name and first picture, links
to it and lists what the check found in it. The first row names the columns
after the options, in any case, blanks, &quot;-&quot; and &quot;_&quot; left out; a cell of
Picture holds its links separated by line breaks or &quot;|&quot;. The columns:
</source>
        <translation>Rellena la plantilla una vez por fila de una tabla CSV:
DIR/NNN-&lt;name&gt;.html, y DIR/index.html, una página que muestra el nombre
y la primera imagen de cada página, enlaza con ella y lista lo que la
comprobación encontró en ella. La primera fila nombra las columnas como
las opciones, en mayúsculas o minúsculas, sin espacios, &quot;-&quot; ni &quot;_&quot;; una
celda de Picture contiene sus enlaces separados por saltos de línea o
&quot;|&quot;. Las columnas:
</translation>
    </message>
    <message>
        <source>On success it says &quot;N pages written to DIR&quot; on standard output;
-q keeps it quiet.
</source>
        <translation>Si todo va bien dice &quot;N páginas escritas en DIR&quot; en la salida estándar;
-q lo calla.
</translation>
    </message>
    <message>
        <source>with %1:</source>
        <translation>con %1:</translation>
    </message>
    <message>
        <source>Checks pages as they stand (written by hand, or taken from the auction
site&apos;s editor) against what auction sites publish about listings, and
prints what it finds on standard output, one line each:
  PAGE:LINE: KIND: text
(&quot;:LINE&quot; left out for the whole page). &quot;-&quot; reads a page from standard
input. --auction URL gives an address on the auction site, such as your
other auctions: links to its pages are fine; without it every link to
another address is named. Exit status: 0 when no page has a warning
(notes do not count), 1 when one has, or a page cannot be read.
</source>
        <translation>Comprueba páginas tal como están (escritas a mano, o tomadas del editor
del sitio de subastas) frente a lo que los sitios de subastas publican
sobre los anuncios, e imprime lo que encuentra en la salida estándar,
una línea cada hallazgo:
  PAGE:LINE: KIND: text
(&quot;:LINE&quot; se omite para la página entera). &quot;-&quot; lee una página de la
entrada estándar. --auction URL da una dirección del sitio de subastas,
como sus otras subastas: los enlaces a sus páginas están bien; sin ella
se nombra cada enlace a otra dirección. Estado de salida: 0 cuando
ninguna página tiene un aviso (las notas no cuentan), 1 cuando una lo
tiene, o no se puede leer una página.
</translation>
    </message>
    <message>
        <source>Findings. fill and batch check each page they make and print the findings on
standard error in the same form (PAGE is the file written, &quot;-&quot; for standard
output, with &quot;(template line N)&quot; after a finding in the template); they still
make every page. The KIND of a finding is one of these (a note says what may be
what you want; every other kind is a warning):
</source>
        <translation>Hallazgos. fill y batch comprueban cada página que crean e imprimen los
hallazgos en la salida de errores de la misma forma (PAGE es el archivo
escrito, &quot;-&quot; para la salida estándar, con &quot;(template line N)&quot; tras un hallazgo
en la plantilla); aun así crean cada página. El KIND de un hallazgo es uno de
estos (una nota dice lo que puede ser intencionado; cualquier otro tipo es un
aviso):
</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>Without a command, tessaly opens its window.
</source>
        <translation>Sin orden, tessaly abre su ventana.
</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 bad input or a file that cannot be read or written (for
check: a warning), 2 a wrong command line.
</source>
        <translation>Estado de salida: 0 hecho, 1 entrada errónea o un archivo que no se puede leer
ni escribir (para check: un aviso), 2 una línea de órdenes errónea.
</translation>
    </message>
    <message>
        <source>only batch takes %1</source>
        <translation>solo batch acepta %1</translation>
    </message>
    <message>
        <source>batch takes its values from the table, not %1</source>
        <translation>batch toma sus valores de la tabla, no %1</translation>
    </message>
    <message>
        <source>check takes no values but --auction, not --%1</source>
        <translation>check no acepta valores salvo --auction, no --%1</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>orden desconocida %1</translation>
    </message>
    <message>
        <source>a template in an encoding pages cannot be filled in</source>
        <translation>una plantilla en una codificación en la que no se puede rellenar ninguna página</translation>
    </message>
    <message>
        <source>a page in an encoding browsers show as one replacement character</source>
        <translation>una página en una codificación que los navegadores muestran como un carácter de sustitución</translation>
    </message>
</context>
</TS>
