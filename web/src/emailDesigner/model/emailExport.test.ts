// @vitest-environment jsdom
import fc from "fast-check";
import { parse, type DefaultTreeAdapterMap } from "parse5";
import { describe, expect, it } from "vitest";
import {
  createEmailBlock,
  createEmailRow,
  emailBlockTypes,
  serializeDesign,
  type EmailBlock,
  type EmailDesignContent,
  type EmailRow,
  itemAt,
} from "./emailDesign";
import {
  absolutizeStorageUrls,
  escapeEmailHtml,
  exportBlock,
  exportBodyContent,
  exportDefaultCss,
  exportToHtml,
  finishedMailDocument,
  paddingToCss,
} from "./emailExport";
import { cloneTemplateWithNewIds, starterTemplates } from "./starterTemplates";

const origin = "https://service.example";
const font = { fontFamily: "Arial, sans-serif", defaultFontSize: 14 };

function fixedIds<T>(value: T): T {
  let next = 0;
  return JSON.parse(JSON.stringify(value), (key, item: unknown) =>
    key === "id" ? `id-${(next += 1)}` : item,
  ) as T;
}

function design(rows: EmailRow[], extra: Partial<EmailDesignContent> = {}): EmailDesignContent {
  return { templateName: "Spring", rows, bodySettings: {}, customCss: "", ...extra };
}

function rowWith(layout: string, ...columns: EmailBlock[][]): EmailRow {
  const row = createEmailRow(layout);
  columns.forEach((blocks, index) => {
    itemAt(row.columns, index).blocks = blocks;
  });
  return row;
}

function block(type: string, props: Record<string, unknown> = {}): EmailBlock {
  const made = createEmailBlock(type);
  return { ...made, props: { ...made.props, ...props } };
}

describe("the exported document", () => {
  it("matches the golden file for every block type", async () => {
    const everyType = emailBlockTypes.map((info) => block(info.type));
    const content = fixedIds(
      design([
        rowWith("100", everyType.slice(0, 4)),
        rowWith("50-50", everyType.slice(4, 6), everyType.slice(6)),
        rowWith("25-50-25", [block("image", { src: "/storage/logo.png", linkUrl: "https://shop.example" })]),
      ]),
    );
    await expect(exportToHtml(content, origin)).toMatchFileSnapshot("./golden/every-block.html");
  });

  it("matches the golden file with hand edits and custom CSS", async () => {
    const content = design([rowWith("100", [block("text")])], {
      editedBodyHtml: '<table><tr><td><img src="/storage/a.png">Edited</td></tr></table>',
      editedDefaultCss: "p { color: red; }",
      customCss: ".x { color: blue; }",
    });
    await expect(exportToHtml(content, origin)).toMatchFileSnapshot("./golden/hand-edited.html");
  });

  it.each([
    ["one column has no column class", "100", 0, 0],
    ["two columns both stack", "50-50", 2, 2],
    ["four columns all stack", "25-25-25-25", 4, 4],
  ])("%s", (_name, layout, classes, inlineBlocks) => {
    const body = exportBodyContent(design([rowWith(layout, [block("text")])]));
    expect(body.match(/class="email-col"/g)?.length ?? 0).toBe(classes);
    expect(body.match(/display:inline-block;/g)?.length ?? 0).toBe(inlineBlocks);
  });

  it("keeps an empty column open with a non-breaking space", () => {
    const body = exportBodyContent(design([rowWith("50-50", [block("spacer")])]));
    expect(body).toMatch(/valign="top">&nbsp;<\/td>/);
  });

  it("exports an empty design with an empty content table", () => {
    const body = exportBodyContent(design([]));
    expect(body).toContain('style="max-width:800px;width:100%;"></table>');
  });

  it.each([
    ["divider of width 0", block("divider", { borderTopWidth: 0 }), "border-top:1px solid #cccccc;"],
    ["divider without width", block("divider", { borderTopWidth: undefined }), "border-top:1px solid"],
    ["spacer of height 0", block("spacer", { height: 0 }), "height:1px;"],
    ["spacer of height 30", block("spacer", { height: 30 }), "height:30px;"],
    [
      "button text",
      block("button", { text: 'Buy <now> & "save"' }),
      ">Buy &lt;now&gt; &amp; &quot;save&quot;</a>",
    ],
    [
      "image address",
      block("image", { src: 'https://x.example/a.png?b="c"&d<' }),
      'src="https://x.example/a.png?b=&quot;c&quot;&amp;d&lt;"',
    ],
    [
      "heading content passes as HTML",
      block("heading", { content: "A <b>bold</b> &amp; move" }),
      ">A <b>bold</b> &amp; move</h1>",
    ],
    ["unknown heading tag", block("heading", { tag: "script" }), "<h1 style="],
    [
      "button with a merge field link",
      block("button", { linkUrl: "[unsubscribeUrl]" }),
      'href="[unsubscribeUrl]"',
    ],
    ["button with a script link", block("button", { linkUrl: "javascript:alert(1)" }), 'href="#"'],
    ["image without address", block("image"), "<!-- No image uploaded -->"],
    [
      "image with a script address",
      block("image", { src: "javascript:alert(1)" }),
      "<!-- No image uploaded -->",
    ],
    [
      "social outlined",
      block("social", { style: "outlined", icons: [{ platform: "facebook", url: "", enabled: true }] }),
      "border:2px solid #1877f2;font-size:13px;",
    ],
    [
      "social of another platform",
      block("social", { icons: [{ platform: "mastodon", url: "https://m.example", enabled: true }] }),
      'style="vertical-align:middle;"><a href="https://m.example"',
    ],
  ])("%s", (_name, item, expected) => {
    expect(exportBlock(item, font)).toContain(expected);
  });

  it.each([
    [
      "social with nothing enabled",
      block("social", { icons: [{ platform: "facebook", url: "", enabled: false }] }),
    ],
    ["a block of an unknown type", { id: "x", type: "video", props: {} }],
  ])("exports nothing for %s", (_name, item) => {
    expect(exportBlock(item, font)).toBe("");
  });

  it("leaves out the second style element when custom CSS is empty", () => {
    const count = (html: string) => html.match(/<style type="text\/css">/g)?.length;
    expect(count(exportToHtml(design([]), origin))).toBe(1);
    expect(count(exportToHtml(design([], { customCss: "p{}" }), origin))).toBe(2);
  });

  it("uses hand-edited CSS whatever the body font", () => {
    const content = design([], { editedDefaultCss: "p{}", bodySettings: { fontFamily: "Georgia, serif" } });
    expect(exportToHtml(content, origin)).not.toContain("td { font-family: Georgia");
    expect(exportDefaultCss(content)).toContain("td { font-family: Georgia, serif; }");
  });

  it.each([
    "</style><script>alert(1)</script>",
    "</sty<!--le><form action=https://evil.example><img src=x onerror=alert(1)>",
    "</sty-->le><img src=x onerror=alert(1)>",
    "<!--</style><img src=x onerror=alert(1)>-->",
    "a{content:'</STYLE><svg onload=alert(1)>'}",
  ])("never lets hand-written CSS %j close its style element", (customCss) => {
    for (const content of [design([], { customCss }), design([], { editedDefaultCss: customCss })]) {
      for (const html of [exportToHtml(content, origin), finishedMailDocument(content, origin)]) {
        expect(inspect(html).problems).toEqual([]);
        const styles = [...elements(parse(html))].filter((element) => element.tagName === "style");
        const text = styles
          .flatMap((style) => style.childNodes.map((child) => ("value" in child ? child.value : "")))
          .join("");
        expect(text).not.toContain("<");
        expect(html).toContain("\\3C ");
      }
    }
  });

  it("saves and sends the export through the mail profile, keeping its fixed head and its rows", () => {
    const content = design([createEmailRow("50-50"), createEmailRow("100")], {
      templateName: "Spring",
      customCss: "h1{color:red}",
    });
    const finished = finishedMailDocument(content, origin);
    expect(finished.startsWith("<!DOCTYPE html>\n<html")).toBe(true);
    for (const fixed of [
      '<meta charset="utf-8">',
      '<meta name="viewport" content="width=device-width, initial-scale=1.0">',
      "<title>Spring</title>",
      '<meta http-equiv="X-UA-Compatible" content="IE=edge">',
      "<!--[if mso]>",
      "<![endif]-->",
      "/* Custom CSS */\nh1{color:red}",
      'role="presentation"',
    ]) {
      expect(finished).toContain(fixed);
    }
    expect(inspect(finished).rows).toBe(2);
  });

  it("escapes the template name in the title", () => {
    expect(exportToHtml(design([], { templateName: '<b>"A&B"</b>' }), origin)).toContain(
      "<title>&lt;b&gt;&quot;A&amp;B&quot;&lt;/b&gt;</title>",
    );
  });
});

describe("absolutizeStorageUrls", () => {
  it.each([
    ['<img src="/storage/a.png">', `<img src="${origin}/storage/a.png">`],
    ["<img SRC = '/storage/a.png'>", `<img SRC = '${origin}/storage/a.png'>`],
    ['<img src="/images/a.png">', `<img src="${origin}/images/a.png">`],
    ['<img src="https://cdn.example/a.png">', '<img src="https://cdn.example/a.png">'],
    ['<img src="data:image/png;base64,AA">', '<img src="data:image/png;base64,AA">'],
    ['<img src="images/a.png">', '<img src="images/a.png">'],
    ['<a href="/storage/a.pdf">', '<a href="/storage/a.pdf">'],
    ["background:url( '/storage/b.png')", `background:url( '${origin}/storage/b.png')`],
    ["background:url(/other/b.png)", "background:url(/other/b.png)"],
  ])("%s", (input, expected) => {
    expect(absolutizeStorageUrls(input, origin)).toBe(expected);
  });
});

describe("small helpers", () => {
  it.each([
    [{ top: 1, right: 2, bottom: 3, left: 4 }, "1px 2px 3px 4px"],
    [{ top: 5 }, "5px 0px 0px 0px"],
    [undefined, "0px 0px 0px 0px"],
    [null, "0px 0px 0px 0px"],
  ])("paddingToCss(%j) is %s", (padding, expected) => {
    expect(paddingToCss(padding)).toBe(expected);
  });

  it.each([
    [`a&b<c>"d"'e'`, "a&amp;b&lt;c&gt;&quot;d&quot;'e'"],
    [42, "42"],
    [null, ""],
  ])("escapeEmailHtml(%j)", (value, expected) => {
    expect(escapeEmailHtml(value)).toBe(expected);
  });

  it("refuses an unknown block type and falls back to one column for an unknown layout", () => {
    expect(() => createEmailBlock("video")).toThrow("Unknown block type: video");
    const row = createEmailRow("9-1");
    expect(row.columns.map((column) => column.width)).toEqual([100]);
    expect(row.props.columnsLayout).toBe("9-1");
  });

  it("gives every new block its own copy of the defaults", () => {
    const first = createEmailBlock("social");
    const icons = (block: ReturnType<typeof createEmailBlock>) =>
      block.props.icons as Array<{ enabled: boolean }>;
    itemAt(icons(first), 0).enabled = false;
    expect(itemAt(icons(createEmailBlock("social")), 0).enabled).toBe(true);
  });

  it("serialises with empty custom CSS, no hand edits and version 1", () => {
    expect(serializeDesign({ templateId: 4, templateName: "A", rows: [], bodySettings: {} })).toEqual({
      templateId: 4,
      templateName: "A",
      rows: [],
      bodySettings: {
        backgroundColor: "#f4f4f4",
        contentWidth: 800,
        fontFamily: "Arial, sans-serif",
        defaultFontSize: 14,
      },
      customCss: "",
      editedBodyHtml: null,
      editedDefaultCss: null,
      version: 1,
    });
  });
});

type Node = DefaultTreeAdapterMap["node"];

function* elements(node: Node): Generator<DefaultTreeAdapterMap["element"]> {
  if ("tagName" in node) yield node;
  const children = "childNodes" in node ? node.childNodes : [];
  for (const child of children) yield* elements(child);
  if ("content" in node && node.content) yield* elements(node.content as Node);
}

/** What a hostile design may never reach in its export; the number of design rows found. */
function inspect(html: string): { problems: string[]; rows: number } {
  const problems: string[] = [];
  let rows = -1;
  for (const element of elements(parse(html))) {
    if (["script", "iframe", "object", "embed", "form"].includes(element.tagName))
      problems.push(element.tagName);
    for (const attribute of element.attrs) {
      if (attribute.name.startsWith("on")) problems.push(`${element.tagName}[${attribute.name}]`);
      if (/^\s*(javascript|vbscript|data:text)/i.test(attribute.value) && attribute.name !== "style")
        problems.push(`${attribute.name}=${attribute.value}`);
    }
    if (element.attrs.some((attribute) => attribute.value === "email-container")) {
      const body = element.childNodes.find((child) => "tagName" in child && child.tagName === "tbody");
      rows = body && "childNodes" in body ? body.childNodes.filter((child) => "tagName" in child).length : 0;
    }
  }
  return { problems, rows };
}

const hostile = fc.oneof(
  fc.constantFrom(
    "<script>alert(1)</script>",
    '"><img src=x onerror=alert(1)>',
    "javascript:alert(1)",
    " JaVaScRiPt:alert(1)",
    "</td></tr></table><script>x</script>",
    "</style><script>x</script>",
    "red;background:url(javascript:alert(1))",
    "<svg onload=alert(1)>",
    '<a href="javascript:alert(1)">x</a>',
    "<tr><td>row</td></tr>",
    "--><script>x</script>",
    "</sty<!--le><form><img src=x onerror=alert(1)>",
    "[unsubscribeUrl]",
    "<iframe src=javascript:alert(1)>",
  ),
  fc.string(),
);

const hostileBlock = fc
  .record({
    type: fc.constantFrom(...emailBlockTypes.map((info) => info.type)),
    text: hostile,
    other: hostile,
  })
  .map(({ type, text, other }) => {
    const made = createEmailBlock(type);
    const props = Object.fromEntries(
      Object.entries(made.props).map(([key, value]) => [key, typeof value === "object" ? value : text]),
    );
    if (type === "social") props.icons = [{ platform: other, url: text, enabled: true }];
    if (type === "image" || type === "button") props.border = { style: other, width: text, color: other };
    return { ...made, props: { ...props, padding: { top: other } } };
  });

const hostileDesign = fc.record({
  name: hostile,
  css: hostile,
  body: hostile,
  rows: fc.array(
    fc.record({
      layout: fc.constantFrom("100", "50-50", "33-33-33", "25-50-25"),
      color: hostile,
      blocks: fc.array(hostileBlock, { maxLength: 4 }),
    }),
    { maxLength: 4 },
  ),
});

describe("exports of hostile designs", () => {
  it("carry no script, no handler and no script address, and keep their rows", () => {
    fc.assert(
      fc.property(hostileDesign, ({ name, css, body, rows }) => {
        const content = design(
          rows.map(({ layout, color, blocks }) => {
            const row = createEmailRow(layout);
            row.props.backgroundColor = color;
            itemAt(row.columns, 0).blocks = blocks;
            return row;
          }),
          { templateName: name, customCss: css, bodySettings: { fontFamily: body, backgroundColor: css } },
        );
        const result = inspect(exportToHtml(content, origin));
        expect(result.problems).toEqual([]);
        expect(result.rows).toBe(rows.length);
        const edited = inspect(
          exportToHtml({ ...content, editedBodyHtml: body, editedDefaultCss: css }, origin),
        );
        expect(edited.problems).toEqual([]);
      }),
      { numRuns: 150 },
    );
  });

  it("holds for every starter template", () => {
    for (const template of starterTemplates) {
      const content = { ...cloneTemplateWithNewIds(template), templateName: template.name };
      const result = inspect(exportToHtml(content, origin));
      expect(result.problems).toEqual([]);
      expect(result.rows).toBe(template.rows.length);
    }
  });
});
