import java.io.PrintStream;
import java.nio.charset.StandardCharsets;

// Prints decoded values one per line, "name=value"; a missing value prints nothing,
// so the comparing side sees exactly which setters the document called.
class Printer {
    private final PrintStream out = new PrintStream(System.out, true, StandardCharsets.UTF_8);

    void line(String name, Object value) {
        if (value != null)
            out.println(name + "=" + value);
    }

    // Floats as their exact decimal expansion, which the comparing side can parse.
    void number(String name, Float value) {
        if (value != null)
            out.println(name + "=" + new java.math.BigDecimal(value.floatValue()).toPlainString());
    }
}
