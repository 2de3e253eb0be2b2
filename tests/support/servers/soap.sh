# PHP serving tests/support/soap_services/, two TLS fronts for it, and an HTTP proxy that wants credentials.

# launch_on_port KEY PORT COMMAND...
launch_on_port() {
    launch "${@:3}"
    wait_until listening "$2"
    publish "$1" "$2"
}

# start_tls_front NAME BACKEND_PORT: serves a new certificate NAME.pem, which names 127.0.0.1 alone.
# Wine looks for an address among the DNS names.
start_tls_front() {
    local port
    port=$(free_port)
    openssl req -x509 -newkey rsa:2048 -nodes -days 2 -keyout "$1.key" -out "$1.pem" \
        -subj "/O=$1 $SRANDOM/CN=127.0.0.1" -addext subjectAltName=IP:127.0.0.1,DNS:127.0.0.1 >>log 2>&1
    launch_on_port "$1_port" "$port" \
        socat "OPENSSL-LISTEN:$port,bind=127.0.0.1,fork,verify=0,cert=$1.pem,key=$1.key" "TCP:127.0.0.1:$2"
}

start_proxy() {
    local port user=gatekeeper password=p$SRANDOM
    port=$(free_port)
    printf '%s\n' 'Listen 127.0.0.2' 'Listen 127.0.0.1' "Port $port" 'LogLevel Warning' \
        "BasicAuth $user $password" >tinyproxy.conf
    launch_on_port proxy_port "$port" tinyproxy -d -c tinyproxy.conf
    publish proxy_user "$user"
    publish proxy_password "$password"
}

start_server() {
    local port
    port=$(free_port)
    launch_on_port port "$port" php -d soap.wsdl_cache_enabled=0 -S "127.0.0.1:$port" -t "$servers/../soap_services"

    start_tls_front trusted "$port"
    start_tls_front untrusted "$port"
    openssl x509 -in trusted.pem -outform DER -out trusted.der
    publish certificate "$PWD/trusted.pem"
    publish certificate_der "$PWD/trusted.der"

    start_proxy
}
