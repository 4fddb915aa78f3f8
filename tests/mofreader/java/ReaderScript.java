import java.util.HexFormat;

// Loads corvane from the path in the first argument and runs the commands that
// follow, printing one line per result so that a test can compare the sequence:
//   open PATH | open-null | open-zero PATH (PATH, a zero character, more) | int |
//   text | icon PATH | icon-null | close | top WINDOW
// Texts are printed as hexadecimal bytes, so nothing depends on the console's
// character set.
public final class ReaderScript {
    public static void main(String[] args) {
        System.load(args[0]);
        MOFReader reader = new MOFReader();
        for (int i = 1; i < args.length; ++i) {
            switch (args[i]) {
                case "open" -> System.out.println(reader.open(args[++i]));
                case "open-null" -> System.out.println(reader.open(null));
                case "open-zero" -> System.out.println(reader.open(args[++i] + "\u0000.old"));
                case "int" -> System.out.println(reader.readInteger());
                case "text" -> System.out.println("text:" + hex(reader.readString()));
                case "icon" -> System.out.println(reader.createIcon(args[++i]));
                case "icon-null" -> System.out.println(reader.createIcon(null));
                case "close" -> System.out.println(reader.close());
                case "top" -> System.out.println(
                        new TessarineClient().setGrapherOnTop(Integer.parseInt(args[++i])));
                default -> throw new IllegalArgumentException("unknown command " + args[i]);
            }
        }
    }

    private static String hex(byte[] bytes) {
        return HexFormat.of().formatHex(bytes);
    }
}
