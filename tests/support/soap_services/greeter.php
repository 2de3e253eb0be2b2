<?php
// A document/literal service whose wrapper elements are not named after its operation.
function greet($request)
{
    return ['greeting' => "Hello, $request->name", 'letters' => strlen($request->name)];
}

$server = new SoapServer(__DIR__ . '/greeter.wsdl');
$server->addFunction('greet');
$server->handle();
