# PostgreSQL on the loopback interface, with passwords. Publishes the port, and the password that its three
# users have: the superuser admin, alice, who has a schema in every new database, and bob, who has none.
#
# It refuses to run as root, and another user may not be able to reach the build folder, so its data lie in
# a temporary folder.
bin=$(printf '%s\n' /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
as_owner=(env --chdir=/)
((EUID != 0)) || as_owner+=(--unset=TMPDIR setpriv --reuid=postgres --regid=postgres --clear-groups)

start_server() {
    local data port password=$SRANDOM$SRANDOM
    data=$("${as_owner[@]}" mktemp -d -t vq-postgres.XXXXXX)
    echo "$data" >data
    echo "$password" | "${as_owner[@]}" tee "$data/password" >/dev/null
    "${as_owner[@]}" "$bin/initdb" --pgdata="$data/cluster" --username=admin --pwfile="$data/password" \
        --auth=scram-sha-256 --encoding=UTF8 --no-locale --no-sync >>log 2>&1

    port=$(free_port)
    launch "${as_owner[@]}" "$bin/postgres" -D "$data/cluster" -h 127.0.0.1 -p "$port" -k '' -c fsync=off
    wait_until "$bin/pg_isready" --quiet --host=127.0.0.1 --port="$port" --username=admin
    PGPASSWORD=$password "$bin/psql" -X -h 127.0.0.1 -p "$port" -U admin template1 >>log 2>&1 \
        -c "create role alice login password '$password'; create role bob login password '$password';
            create schema authorization alice"

    publish port "$port"
    publish password "$password"
    write_driver_settings
}

# The system's ODBC driver settings, for the tests' ODBCSYSINI, without the log file that Debian's turn on
# for each process in the temporary folder.
write_driver_settings() {
    local drivers
    drivers=$(odbcinst -j | sed -n 's/^DRIVERS\.*: //p')
    sed 's/^\(CommLog\|Debug\)[[:space:]]*=.*/\1=0/I' "$drivers" >odbcinst.ini
}

stop_server() {
    [[ -f data ]] || return 0
    "${as_owner[@]}" "$bin/pg_ctl" stop --pgdata="$(<data)/cluster" --mode=immediate >>log 2>&1 || true
    rm -rf "$(<data)" data odbcinst.ini
}
