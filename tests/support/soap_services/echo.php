<?php
// An rpc/encoded service without a WSDL file.
class EchoService
{
    public function echoString($inputString)
    {
        return $inputString;
    }

    // Answers with a fault that is made of the arguments.
    public function raiseFault($code, $string, $detail)
    {
        return new SoapFault($code, $string, null, $detail);
    }

    // An HTTP header of this request as it reached the service, or null.
    public function requestHeader($name)
    {
        return array_change_key_case(getallheaders())[strtolower($name)] ?? null;
    }
}

$server = new SoapServer(null, ['uri' => 'http://soapinterop.org/']);
$server->setClass(EchoService::class);
$server->handle();
