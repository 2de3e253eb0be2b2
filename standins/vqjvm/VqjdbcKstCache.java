package com.tolvarn.velloq.jdbc;

import java.sql.Connection;
import java.sql.DriverManager;
import java.sql.PreparedStatement;
import java.sql.SQLException;

/** Stands in for the server's JDBC cache. It keeps no connection: each one is opened and closed. */
public class VqjdbcKstCache {
    private final ThreadLocal<String> error = new ThreadLocal<>();

    /** The last three options become the variable {@code @options} of the session, where tests read them. */
    public Connection GetConnectionFromKestrune(
            String url, String logId, String logPass, String cacheName, String proxyUserName, String option) {
        try {
            Connection connection = DriverManager.getConnection(url, logId, logPass);
            try (PreparedStatement statement = connection.prepareStatement("SET @options = ?")) {
                statement.setString(1, String.join("|", cacheName, proxyUserName, option));
                statement.execute();
            }
            return connection;
        } catch (SQLException failure) {
            error.set(failure.getMessage());
            return null;
        }
    }

    /** Knows no release options, and so refuses any. The connection is closed either way. */
    public int ReleaseConnectionToKestrune(Connection connection, String option) throws SQLException {
        connection.close();
        error.set(option.isEmpty() ? null : "Unknown release option " + option);
        return option.isEmpty() ? 0 : 1;
    }

    public String getError() {
        return error.get();
    }
}
