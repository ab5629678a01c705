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
        <source>make takes one button file</source>
        <translation>make acepta un archivo de botón</translation>
    </message>
    <message>
        <source>batch takes one table</source>
        <translation>batch acepta una tabla</translation>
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
    <message>
        <source>single, subscription or cart; single when empty</source>
        <translation>single, subscription o cart; single si está vacío</translation>
    </message>
    <message>
        <source>the quorvin e-mail address the payments go to</source>
        <translation>la dirección de correo de quorvin que recibe los pagos</translation>
    </message>
    <message>
        <source>the item&apos;s name</source>
        <translation>el nombre del artículo</translation>
    </message>
    <message>
        <source>the item&apos;s ID or number</source>
        <translation>el ID o número del artículo</translation>
    </message>
    <message>
        <source>the item&apos;s price</source>
        <translation>el precio del artículo</translation>
    </message>
    <message>
        <source>where the buyer goes after paying</source>
        <translation>adónde va el comprador tras pagar</translation>
    </message>
    <message>
        <source>where the buyer goes after cancelling</source>
        <translation>adónde va el comprador tras cancelar</translation>
    </message>
    <message>
        <source>the button&apos;s picture</source>
        <translation>la imagen del botón</translation>
    </message>
    <message>
        <source>collect the buyer&apos;s shipping address</source>
        <translation>pedir la dirección de envío del comprador</translation>
    </message>
    <message>
        <source>let the buyer buy more than one</source>
        <translation>dejar que el comprador compre más de uno</translation>
    </message>
    <message>
        <source>let the buyer add a note</source>
        <translation>dejar que el comprador añada una nota</translation>
    </message>
    <message>
        <source>the title over the buyer&apos;s note</source>
        <translation>el título sobre la nota del comprador</translation>
    </message>
    <message>
        <source>the colour of the order page</source>
        <translation>el color de la página de pedido</translation>
    </message>
    <message>
        <source>scramble the button&apos;s code</source>
        <translation>cifrar el código del botón</translation>
    </message>
    <message>
        <source>the currency the buyer pays in, as its ISO code (EUR, GBP); US dollars when empty</source>
        <translation>la moneda en que paga el comprador, como código ISO (EUR, GBP); dólares de EE. UU. si está vacío</translation>
    </message>
    <message>
        <source>what the first trial period costs</source>
        <translation>lo que cuesta el primer periodo de prueba</translation>
    </message>
    <message>
        <source>how many units the first trial lasts</source>
        <translation>cuántas unidades dura la primera prueba</translation>
    </message>
    <message>
        <source>the unit of the first trial period</source>
        <translation>la unidad del primer periodo de prueba</translation>
    </message>
    <message>
        <source>what the second trial period costs</source>
        <translation>lo que cuesta el segundo periodo de prueba</translation>
    </message>
    <message>
        <source>how many units the second trial lasts</source>
        <translation>cuántas unidades dura la segunda prueba</translation>
    </message>
    <message>
        <source>the unit of the second trial period</source>
        <translation>la unidad del segundo periodo de prueba</translation>
    </message>
    <message>
        <source>what each billing cycle costs</source>
        <translation>lo que cuesta cada ciclo de facturación</translation>
    </message>
    <message>
        <source>how many units a billing cycle lasts</source>
        <translation>cuántas unidades dura un ciclo de facturación</translation>
    </message>
    <message>
        <source>the unit of the billing cycle</source>
        <translation>la unidad del ciclo de facturación</translation>
    </message>
    <message>
        <source>stop after a number of payments</source>
        <translation>parar tras un número de pagos</translation>
    </message>
    <message>
        <source>the number of payments</source>
        <translation>el número de pagos</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Ejemplo:</translation>
    </message>
    <message>
        <source>Writes the markup of a saved button file, exactly as Make Button gives it,
to OUT or to standard output (without -o, or with -o -; Windows-1252 text).
--encrypt scrambles it, as the Encrypt box does. A file that does not look
like a button file is made all the same, with a warning.
The button is checked before it goes out (an e-mail address that is not
one, a price the payment service does not read, an address over plain
http, ...): each finding is a line on standard error, &quot;FILE: KIND: text&quot;,
and the button is made all the same; --strict makes them errors, and
nothing is written.
</source>
        <translation>Escribe el marcado de un archivo de botón guardado, exactamente como lo
da &quot;Crear botón&quot;, en OUT o en la salida estándar (sin -o, o con -o -;
texto Windows-1252). --encrypt lo cifra, como la casilla
&quot;Cifrar código&quot;. Un archivo que no parece un archivo de botón se procesa
igualmente, con un aviso.
El botón se comprueba antes de salir (una dirección de correo que no lo
es, un precio que el servicio de pago no lee, una dirección por http
simple, ...): cada hallazgo es una línea en la salida de errores,
&quot;FILE: KIND: text&quot;, y el botón se crea igualmente; --strict los
convierte en errores, y no se escribe nada.
</translation>
    </message>
    <message>
        <source>Makes one button per row of a CSV table: DIR/NNN-&lt;name&gt;.html (the markup,
with every character beyond ASCII as a reference such as &amp;#8212;, so that it
goes into a page of any encoding), DIR/NNN-&lt;name&gt;.cvn (a button file the window
loads) and DIR/index.html, a page with every button to look at and try. &lt;name&gt;
is the item&apos;s name with what a file name or a shell cannot take replaced by &quot;-&quot;
(letters of every script stay). The first row names the columns, in any
case, blanks, &quot;-&quot; and &quot;_&quot; left out; a missing column or an empty value keeps the
field as a new page has it. The columns, what to write in them, and the kinds
of button that have them when not all do:
</source>
        <translation>Crea un botón por fila de una tabla CSV: DIR/NNN-&lt;name&gt;.html (el
marcado, con cada carácter fuera de ASCII como referencia tipo &amp;#8212;,
para que entre en una página de cualquier codificación),
DIR/NNN-&lt;name&gt;.cvn (un archivo de botón que la ventana carga) y
DIR/index.html, una página con todos los botones para ver y probar.
&lt;name&gt; es el nombre del artículo con lo que un nombre de archivo o un
shell no admite cambiado por &quot;-&quot; (las letras de toda escritura se
quedan). La primera fila nombra las columnas, en mayúsculas o
minúsculas, sin espacios, &quot;-&quot; ni &quot;_&quot;; una columna que falta o un valor
vacío deja el campo como lo tiene una página nueva. Las columnas, qué
escribir en ellas y los tipos de botón que las tienen cuando no todos:
</translation>
    </message>
    <message>
        <source>Image is the number of a preset button image in the page&apos;s order, or an
http(s) address of your own image. Flags are yes or no (or 1/0, true/false),
units Day(s)..Year(s), Day..Year, Days..Years or D, W, M, Y, in any case.
</source>
        <translation>Image es el número de una imagen de botón predefinida en el orden de la
página, o una dirección http(s) de su propia imagen. Las opciones son
yes o no (o 1/0, true/false), las unidades Day(s)..Year(s), Day..Year,
Days..Years o D, W, M, Y, en mayúsculas o minúsculas.
</translation>
    </message>
    <message>
        <source>--encrypt scrambles every button. Each button is checked as make checks
it: the findings are lines on standard error, &quot;TABLE:LINE: column X: KIND:
text&quot;, and the buttons are written all the same; with --strict they are
faults of the table, and nothing is written. On success it says &quot;N buttons
written to DIR&quot; on standard output; -q keeps it quiet.
</source>
        <translation>--encrypt cifra cada botón. Cada botón se comprueba como lo hace make:
los hallazgos son líneas en la salida de errores,
&quot;TABLE:LINE: column X: KIND: text&quot;, y los botones se escriben
igualmente; con --strict son errores de la tabla, y no se escribe nada.
Si todo va bien dice &quot;N botones escritos en DIR&quot; en la salida estándar;
-q lo calla.
</translation>
    </message>
    <message>
        <source>with %1:</source>
        <translation>con %1:</translation>
    </message>
    <message>
        <source>the unit price paid ((gross - shipping and handling -
sales tax - insurance) / quantity) is not the button&apos;s</source>
        <translation>el precio unitario pagado ((bruto - envío y
manipulación - impuesto - seguro) / cantidad) no es
el del botón</translation>
    </message>
    <message>
        <source>paid in another currency than the button asks (a
button without one asks US dollars)</source>
        <translation>pagado en otra moneda que la que pide el botón (un
botón sin moneda pide dólares de EE. UU.)</translation>
    </message>
    <message>
        <source>the payment names an item that no button has</source>
        <translation>el pago nombra un artículo que ningún botón tiene</translation>
    </message>
    <message>
        <source>paid to another of your addresses than the button names</source>
        <translation>pagado a otra de sus direcciones, no a la del botón</translation>
    </message>
    <message>
        <source>money of a payment sent back or reversed (a note)</source>
        <translation>dinero de un pago devuelto o revertido (una nota)</translation>
    </message>
    <message>
        <source>the payment is not completed yet (a note)</source>
        <translation>el pago aún no se ha completado (una nota)</translation>
    </message>
    <message>
        <source>Checks the payments of the payment service&apos;s activity reports (CSV or
tab-separated, downloaded in English, German or French; &quot;-&quot; reads standard
input) against the buttons made. Each PATH after --buttons is a button file,
a folder searched below for .cvn and .qvn files, or a batch table (.csv). A
payment&apos;s button is the one with its item number, or with its name when the
report has no number. Each finding is a line on standard output,
&quot;REPORT:LINE: KIND: text&quot;:
</source>
        <translation>Comprueba los pagos de los informes de actividad del servicio de pago
(CSV o separados por tabuladores, descargados en inglés, alemán o
francés; &quot;-&quot; lee la entrada estándar) frente a los botones creados. Cada
PATH tras --buttons es un archivo de botón, una carpeta donde buscar
archivos .cvn y .qvn, o una tabla de lote (.csv). El botón de un pago es
el que tiene su número de artículo, o su nombre cuando el informe no
tiene número. Cada hallazgo es una línea en la salida estándar,
&quot;REPORT:LINE: KIND: text&quot;:
</translation>
    </message>
    <message>
        <source>Then &quot;N payments checked: M as asked, K differ, J not ours&quot;. Currency
conversions, memo rows and auction payments are no finding. A buyer who
changed the receiver paid someone else: that payment is not in your report,
so an order without a payment is the sign of it.
Exit status: 0 every payment as asked, 1 one differs or is of no button,
2 a file cannot be read (named with its line) or a wrong command line.
</source>
        <translation>Luego &quot;N pagos comprobados: M como se pidió, K difieren, J no son
nuestros&quot;. Las conversiones de moneda, las filas de nota y los pagos de
subastas no son hallazgos. Un comprador que cambió el destinatario pagó
a otro: ese pago no está en su informe, así que un pedido sin pago es la
señal.
Estado de salida: 0 cada pago como se pidió, 1 uno difiere o no es de
ningún botón, 2 un archivo no se puede leer (nombrado con su línea) o
una línea de órdenes errónea.
</translation>
    </message>
    <message>
        <source>Amounts and currencies: the price, the subscription&apos;s three amounts and the
cart&apos;s price are read as a seller writes them: 4.99, 4,99, 1.234,56, 1,234.56,
1 234,56, with a sign or code beside them (4,99 EUR, 4,99 €). A form that reads
two ways (4,999, 4.999, 1,234) is read by the locale in LC_ALL, LC_NUMERIC or
LANG, and refused with both readings when the locale does not settle it. An
amount the service takes as typed is written as typed; any other is written
with a point, no grouping and the currency&apos;s decimals (none for HUF, JPY, TWD).
The Currency column (or a saved file&apos;s currency) is an ISO code, EUR or GBP;
without one the service charges US dollars. In batch, an amount that cannot
be read, or a currency the service does not take, is a fault of the table.
</source>
        <translation>Importes y monedas: el precio, los tres importes de la suscripción y el precio
del carrito se leen como los escribe un vendedor: 4.99, 4,99, 1.234,56,
1,234.56, 1&#xa0;234,56, con un símbolo o código al lado (4,99&#xa0;EUR, 4,99&#xa0;€). Una
forma que se lee de dos maneras (4,999, 4.999, 1,234) se lee según la
configuración regional de LC_ALL, LC_NUMERIC o LANG, y se rechaza con ambas
lecturas cuando la configuración no lo decide. Un importe que el servicio
acepta tal cual se escribe tal cual; cualquier otro con punto, sin separador de
miles y con los decimales de la moneda (ninguno para HUF, JPY, TWD). La columna
Currency (o la moneda de un archivo guardado) es un código ISO, EUR o GBP; sin
ella el servicio cobra dólares de EE. UU. En batch, un importe ilegible, o una
moneda que el servicio no acepta, es un error de la tabla.
</translation>
    </message>
    <message>
        <source>Examples: LANG=de_DE.UTF-8 quorvin batch items.csv -o buttons
            with items.csv: Kind;Name;Price;Currency
                            single;Lampe;4,99;EUR   -&gt; amount 4.99, EUR
          1.500 with JPY -&gt; 1500; 1500,50 with JPY is refused (no decimals)
          4,99 € without a currency is refused: euros on a dollar button
</source>
        <translation>Ejemplos: LANG=de_DE.UTF-8 quorvin batch items.csv -o buttons
            con items.csv: Kind;Name;Price;Currency
                           single;Lampe;4,99;EUR   -&gt; importe 4.99, EUR
          1.500 con JPY -&gt; 1500; 1500,50 con JPY se rechaza (sin decimales)
          4,99 € sin moneda se rechaza: euros en un botón en dólares
</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>Without a command, quorvin opens its window.
</source>
        <translation>Sin orden, quorvin abre su ventana.
</translation>
    </message>
    <message>
        <source>Exit status of make and batch: 0 done, 1 bad input or a file that cannot be read
or written, 2 a wrong command line.
</source>
        <translation>Estado de salida de make y batch: 0 hecho, 1 entrada errónea o un archivo que
no se puede leer ni escribir, 2 una línea de órdenes errónea.
</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>aviso: %1</translation>
    </message>
    <message>
        <source>no button found in %1</source>
        <translation>no se encontró ningún botón en %1</translation>
    </message>
    <message numerus="yes">
        <source>%n payments checked: %1 as asked, %2 differ, %3 not ours</source>
        <translation>
            <numerusform>%n pago comprobado: %1 como se pidió, %2 difieren, %3 no son nuestros</numerusform>
            <numerusform>%n pagos comprobados: %1 como se pidió, %2 difieren, %3 no son nuestros</numerusform>
        </translation>
    </message>
    <message>
        <source>reconcile writes no button and takes no %1</source>
        <translation>reconcile no escribe botones y no acepta %1</translation>
    </message>
    <message>
        <source>reconcile writes its findings to standard output, not to -o</source>
        <translation>reconcile escribe sus hallazgos en la salida estándar, no en -o</translation>
    </message>
    <message>
        <source>reconcile needs a payment report</source>
        <translation>reconcile necesita un informe de pagos</translation>
    </message>
    <message>
        <source>reconcile needs the buttons: --buttons PATH...</source>
        <translation>reconcile necesita los botones: --buttons PATH...</translation>
    </message>
    <message>
        <source>only reconcile takes %1</source>
        <translation>solo reconcile acepta %1</translation>
    </message>
    <message>
        <source>only batch takes %1</source>
        <translation>solo batch acepta %1</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>orden desconocida %1</translation>
    </message>
    <message>
        <source>%1 does not look like a button file: %2, passed over</source>
        <translation>%1 no parece un archivo de botón: %2, omitido</translation>
    </message>
    <message>
        <source>%1 does not look like a button file: %2</source>
        <translation>%1 no parece un archivo de botón: %2</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Item ID</source>
        <translation>N.º de artículo</translation>
    </message>
    <message>
        <source>Item Title</source>
        <translation>Título del artículo</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Paid a unit</source>
        <translation>Pagado por unidad</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Button asks</source>
        <translation>El botón pide</translation>
    </message>
</context>
</TS>
