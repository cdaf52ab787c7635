import { emailBlockDefaults, isEmailBlockType, type EmailBlockProps } from "../model/emailDesign";

/** The properties of a block dropped into a column: its defaults, some texts in the user's language. */
export function newBlockProps(
  blockType: string,
  labels: Record<string, string>,
): EmailBlockProps | undefined {
  if (!isEmailBlockType(blockType)) return undefined;
  const props = structuredClone(emailBlockDefaults[blockType]);
  const take = (key: string, field: string, wrap = (text: string) => text) => {
    const text = labels[key];
    if (text !== undefined) props[field] = wrap(text);
  };
  if (blockType === "heading") take("heading_text", "content");
  if (blockType === "text") take("text_block_default", "content");
  if (blockType === "button") take("click_me", "text");
  if (blockType === "html") take("custom_html_here", "rawHtml", (text) => `<p>${text}</p>`);
  if (blockType === "image") take("image_alt_default", "alt");
  return props;
}
