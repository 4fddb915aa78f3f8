/*
 * Wraps pugixml nodes in typed handles and reads their texts as QString. A reader starts at Bind,
 * steps from an object to its property statements and from a statement to the value or object
 * inside it. pugixml answers a lookup on a null handle with a null handle or an empty string, so
 * an absent element carries through the whole chain.
 */
#include "entityfiles/XmlBinding.h"

#include <QByteArray>

namespace {

QString textOf(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

QString TXMLNodeType::NodeName() const
{
    return textOf(m_node.name());
}

QString TXMLNodeType::attributeText(const char *name) const
{
    return textOf(m_node.attribute(name).value());
}

QString TXMLNodeType::valueText(const char *kind) const
{
    return textOf(m_node.child(kind).text().get());
}

TXMLObjectType TXMLNodeType::Object() const
{
    return TXMLObjectType(m_node.child("object"));
}

TXMLVoidType TXMLNodeType::Void() const
{
    return TXMLVoidType(m_node.child("void"));
}

TXMLArrayType TXMLNodeType::Array() const
{
    return TXMLArrayType(m_node.child("array"));
}

std::vector<TXMLVoidType> TXMLVoidType::Elements() const
{
    std::vector<TXMLVoidType> elements;
    for (pugi::xml_node child = m_node.first_child(); child; child = child.next_sibling()) {
        // Comments and text between items are nodes too and must not count as items.
        if (child.type() == pugi::node_element)
            elements.emplace_back(child);
    }
    return elements;
}

TXMLVoidType TXMLObjectType::Property(const char *name) const
{
    // The loop runs on past a match, so the later of two statements for one property is returned;
    // with no match this stays null.
    pugi::xml_node last;
    for (pugi::xml_node child : m_node.children("void")) {
        if (qstricmp(child.attribute("property").value(), name) == 0)
            last = child;
    }
    return TXMLVoidType(last);
}

std::vector<TXMLVoidType> TXMLObjectType::Properties(const char *name) const
{
    std::vector<TXMLVoidType> found;
    for (pugi::xml_node child : m_node.children("void")) {
        if (qstricmp(child.attribute("property").value(), name) == 0)
            found.emplace_back(child);
    }
    return found;
}

TXMLJavaType TXMLJavaType::Bind(const pugi::xml_document &document)
{
    const pugi::xml_node root = document.document_element();
    // Case matters here, unlike in property names.
    return TXMLJavaType(std::string_view(root.name()) == "java" ? root : pugi::xml_node());
}
