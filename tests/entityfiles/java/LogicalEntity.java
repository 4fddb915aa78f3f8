// The modeller's entity with EVENTUAL and DISCRETE properties.
public class LogicalEntity extends EntitySimple {
}
