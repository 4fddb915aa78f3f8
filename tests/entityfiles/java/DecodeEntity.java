import java.beans.XMLDecoder;
import java.io.BufferedInputStream;
import java.io.FileInputStream;

// Decodes an entity file with the JDK's XMLDecoder, as the modeller does, and prints
// what it rebuilt. Any exception the decoder meets ends the program with exit code 2.
public class DecodeEntity {
    public static void main(String[] args) throws Exception {
        try (XMLDecoder decoder = new XMLDecoder(
                 new BufferedInputStream(new FileInputStream(args[0])), null, e -> {
                     e.printStackTrace();
                     System.exit(2);
                 })) {
            Object decoded = decoder.readObject();
            ((Entity) decoded).print(new Printer());
        }
    }
}
