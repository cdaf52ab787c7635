/**
 * The HTML each kind of content may keep. Every place that shows HTML names one of these
 * profiles; a new set of rules becomes a new named profile here, never options at a call site.
 */
export type SanitizeProfileName = "richText" | "inline" | "layout" | "mail" | "mailFragment" | "mailText";

export type SanitizeProfile = {
  /** Elements kept; "default" keeps the sanitiser's own list of harmless elements. */
  tags: readonly string[] | "default";
  /** Attributes kept; "default" keeps the sanitiser's own list. */
  attributes: readonly string[] | "default";
  /** Schemes a link (href) may use; paths on this site and fragments are accepted too. */
  linkSchemes: readonly string[];
  /** Schemes a picture (src, background) may use; paths on this site are accepted too. */
  imageSchemes: readonly string[];
  /** Whether a picture may be an inline data:image address. */
  dataImages: boolean;
  /**
   * Whether a picture on the service's own origin may use any web scheme: a local service
   * stores pictures under plain http, and those are the pictures mails and notes are built from.
   */
  serviceImages?: boolean;
  /** Whether the input is a whole document (html, head with style, body). */
  wholeDocument: boolean;
  /** Whether a link may be a merge field ("[unsubscribeUrl]") that the service fills when it sends. */
  mergeFieldLinks?: boolean;
  /** Elements dropped on top of the forbidden ones. */
  moreForbiddenTags?: readonly string[];
  /** Attributes dropped even where the attribute list would keep them. */
  forbiddenAttributes?: readonly string[];
  /**
   * Whether inline styles keep only what stays in their box (no addresses, no fixed positioning,
   * no stacking above the app's layers): true wherever the HTML is shown among the app's pages.
   */
  containedStyles: boolean;
};

// An id or name in HTML shown in the app's own document would become a global of the page
// (`window.someId`) and could stand in for one the app reads.
const pageGlobals = ["id", "name"];

/** Never kept, whatever a profile lists: scripts, forms and embedded frames or objects. */
export const forbiddenTags: readonly string[] = [
  "script",
  "noscript",
  "iframe",
  "frame",
  "frameset",
  "object",
  "embed",
  "applet",
  "form",
  "input",
  "button",
  "select",
  "option",
  "optgroup",
  "textarea",
  "datalist",
  "output",
  "base",
  "meta",
  "link",
  "portal",
  // Media elements load and play whatever address they are given.
  "audio",
  "video",
  "source",
  "track",
];

const formatting = [
  "a",
  "abbr",
  "b",
  "bdi",
  "bdo",
  "blockquote",
  "br",
  "cite",
  "code",
  "del",
  "dfn",
  "div",
  "em",
  "h1",
  "h2",
  "h3",
  "h4",
  "h5",
  "h6",
  "hr",
  "i",
  "ins",
  "kbd",
  "mark",
  "p",
  "pre",
  "q",
  "s",
  "small",
  "span",
  "strike",
  "strong",
  "sub",
  "sup",
  "u",
  "figure",
  "figcaption",
];
const lists = ["ul", "ol", "li", "dl", "dt", "dd"];
const tables = ["table", "caption", "colgroup", "col", "thead", "tbody", "tfoot", "tr", "th", "td"];
const inlineAttributes = [
  "href",
  "src",
  "alt",
  "title",
  "dir",
  "lang",
  "colspan",
  "rowspan",
  "start",
  "width",
  "height",
];
const tableAttributes = ["align", "valign", "bgcolor", "background", "border", "cellpadding", "cellspacing"];
const mailTags = [...formatting, ...lists, ...tables, "img", "center", "font"];
const mailAttributes = [
  ...inlineAttributes,
  ...tableAttributes,
  "style",
  "class",
  "id",
  "role",
  "color",
  "face",
  "size",
  "target",
];

export const sanitizeProfiles: Readonly<Record<SanitizeProfileName, SanitizeProfile>> = {
  // The rich-text editor: the sanitiser's own lists, links that may open in a new tab.
  richText: {
    tags: "default",
    attributes: "default",
    linkSchemes: ["http", "https", "mailto", "tel"],
    imageSchemes: ["https"],
    dataImages: true,
    serviceImages: true,
    wholeDocument: false,
    forbiddenAttributes: pageGlobals,
    containedStyles: true,
  },
  // HTML inside a page: remarks, descriptions, HTML labels.
  inline: {
    tags: [...formatting, ...lists, ...tables, "img"],
    attributes: inlineAttributes,
    linkSchemes: ["http", "https", "mailto", "tel"],
    imageSchemes: ["https"],
    dataImages: true,
    wholeDocument: false,
    forbiddenAttributes: pageGlobals,
    containedStyles: true,
  },
  // Designer canvases: inline HTML plus inline styles and table layout attributes.
  layout: {
    tags: [...formatting, ...lists, ...tables, "img"],
    attributes: [...inlineAttributes, ...tableAttributes, "style"],
    linkSchemes: ["http", "https", "mailto", "tel"],
    imageSchemes: ["https"],
    dataImages: true,
    wholeDocument: false,
    forbiddenAttributes: pageGlobals,
    containedStyles: true,
  },
  // Whole mail documents and their previews, shown only in a sandboxed frame.
  mail: {
    tags: [...mailTags, "html", "head", "title", "body", "style"],
    attributes: mailAttributes,
    linkSchemes: ["http", "https", "mailto", "tel"],
    imageSchemes: ["https"],
    dataImages: true,
    serviceImages: true,
    wholeDocument: true,
    mergeFieldLinks: true,
    // The frame keeps the mail's own layout; what it may load is the frame's policy.
    containedStyles: false,
  },
  // Text typed into or pasted into a mail's text block: no styles, titles or table layout attributes.
  mailText: {
    tags: "default",
    attributes: "default",
    linkSchemes: ["http", "https", "mailto", "tel"],
    imageSchemes: ["https"],
    dataImages: true,
    serviceImages: true,
    wholeDocument: false,
    mergeFieldLinks: true,
    moreForbiddenTags: ["col", "colgroup", "noframes", "style", "title"],
    forbiddenAttributes: [
      ...pageGlobals,
      "bgcolor",
      "border",
      "cellpadding",
      "cellspacing",
      "lang",
      "start",
      "valign",
    ],
    containedStyles: true,
  },
  // Pieces of a mail (text blocks, hand-written body HTML) before they join the document.
  mailFragment: {
    tags: mailTags,
    attributes: mailAttributes,
    linkSchemes: ["http", "https", "mailto", "tel"],
    imageSchemes: ["https"],
    dataImages: true,
    serviceImages: true,
    wholeDocument: false,
    mergeFieldLinks: true,
    forbiddenAttributes: pageGlobals,
    containedStyles: true,
  },
};
