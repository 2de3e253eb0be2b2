<?php
// A service that PHP decodes and encodes by a WSDL file: values.php?style=rpc or values.php?style=document.
ini_set('precision', '17');

class Values
{
    public function echoNumbers($value)
    {
        return $value;
    }

    // The same moment as a clock in Newfoundland shows it, and the bytes backwards.
    public function reverseStamp($value)
    {
        $moment = new DateTimeImmutable($value->moment);
        $value->moment = $moment->setTimezone(new DateTimeZone('-03:30'))->format('Y-m-d\TH:i:s.vP');
        $value->seal = strrev($value->seal);
        $value->digest = strrev($value->digest);
        return $value;
    }

    public function echoOrder($value)
    {
        return $value;
    }

    // What PHP has made of the request.
    public function describeOrder($value)
    {
        return json_encode($value, JSON_UNESCAPED_UNICODE);
    }

    public function tally($values, $total)
    {
        return [
            'result' => count($values),
            'total' => $total + array_sum($values),
            'doubled' => array_map(fn ($value) => $value === null ? null : 2 * $value, $values),
        ];
    }
}

// In the document style the parameters come in one wrapper, and the answers go back in one.
class WrappedValues
{
    public function __call($operation, $arguments)
    {
        $answer = (new Values())->$operation(...(array) $arguments[0]);
        return is_array($answer) ? $answer : ['result' => $answer];
    }
}

$isRpc = $_GET['style'] === 'rpc';
$wsdl = $isRpc ? 'values_rpc.wsdl' : 'values_document.wsdl';
$server = new SoapServer(__DIR__ . "/$wsdl", ['features' => SOAP_SINGLE_ELEMENT_ARRAYS]);
$server->setClass($isRpc ? Values::class : WrappedValues::class);
$server->handle();
