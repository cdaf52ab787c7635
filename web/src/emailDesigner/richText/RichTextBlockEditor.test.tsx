import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import type { Editor } from "@tiptap/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { acceptedLink, cleanTextHtml, RichTextBlockEditor } from "./RichTextBlockEditor";

type Shown = { area: HTMLElement; onChange: ReturnType<typeof vi.fn>; rerender: (value: string) => void };

async function show(
  value: string,
  placeholders?: Record<string, (string | { label: string; value: string })[]>,
) {
  const onChange = vi.fn<(html: string) => void>();
  const view = render(<RichTextBlockEditor value={value} onChange={onChange} placeholders={placeholders} />);
  const area = await screen.findByTestId("rich-text-area");
  const rerender = (next: string) =>
    view.rerender(<RichTextBlockEditor value={next} onChange={onChange} placeholders={placeholders} />);
  return { area, onChange, rerender } satisfies Shown;
}

/** The editor behind the editable area (the toolkit hangs it on its element). */
function editorOf(area: HTMLElement): Editor {
  const editor = (area as HTMLElement & { editor?: Editor }).editor;
  if (editor === undefined) throw new Error("The editable area has no editor.");
  return editor;
}

/** Places the caret (or a selection) in `text`, as a click or a drag would; "" is the empty document. */
function select(area: HTMLElement, text: string, from = 0, to = from): void {
  const editor = editorOf(area);
  let start = text === "" ? 1 : -1;
  editor.state.doc.descendants((node, pos) => {
    const at = node.isText ? (node.text ?? "").indexOf(text) : -1;
    if (start < 0 && at >= 0) start = pos + at;
    return start < 0;
  });
  if (start < 0) throw new Error(`"${text}" is not in the editor.`);
  act(() => {
    editor
      .chain()
      .focus()
      .setTextSelection({ from: start + from, to: start + to })
      .run();
  });
}

function press(area: HTMLElement, key: string, shiftKey = false): void {
  act(() => {
    area.dispatchEvent(new KeyboardEvent("keydown", { key, shiftKey, bubbles: true, cancelable: true }));
  });
}

function paste(area: HTMLElement, html: string): void {
  const event = new Event("paste", { bubbles: true, cancelable: true });
  const data: Record<string, string> = { "text/html": html, "text/plain": "" };
  Object.defineProperty(event, "clipboardData", {
    value: { getData: (type: string) => data[type] ?? "", types: Object.keys(data), files: [] },
  });
  act(() => {
    area.dispatchEvent(event);
  });
}

/** The toolbar's button (the bubble menu repeats some of them). */
function tool(title: string): HTMLElement {
  const [first] = screen.getAllByTitle(title);
  if (first === undefined) throw new Error(`No "${title}" button.`);
  return first;
}

const lastChange = (onChange: Shown["onChange"]) => String(onChange.mock.calls.at(-1)?.[0] ?? "");

// The page layout jsdom has not: the editor and its bubble menu measure the selection.
beforeAll(() => {
  Range.prototype.getClientRects ??= () => [] as unknown as DOMRectList;
  Range.prototype.getBoundingClientRect ??= () => new DOMRect();
});

afterEach(() => {
  vi.restoreAllMocks();
});

describe("RichTextBlockEditor content", () => {
  it.each([
    ["empty", "", "<p></p>"],
    ["a plain paragraph", "<p>Hello</p>", "<p>Hello</p>"],
    [
      "nested bold, italic and underline",
      "<p><strong><em><u>all three</u></em></strong> plain</p>",
      "<p><strong><em><u>all three</u></em></strong> plain</p>",
    ],
    [
      "font, size and colour on one text style",
      '<p><span style="font-family: Georgia; font-size: 18px; color: #ff0000">styled</span></p>',
      /^<p><span style="font-family: Georgia; font-size: 18px; color: (#ff0000|rgb\(255, 0, 0\));?">styled<\/span><\/p>$/,
    ],
    [
      "an aligned paragraph",
      '<p style="text-align: center;">mid</p>',
      '<p style="text-align: center;">mid</p>',
    ],
    ["a heading, which a text block has not", "<h1>Title</h1>", "<p>Title</p>"],
    ["a code block, which a text block has not", "<pre><code>x = 1</code></pre>", "<p>x = 1</p>"],
  ])("%s opens as the editor's HTML without a change", async (_name, value, html) => {
    const { area, onChange } = await show(value);
    expect(editorOf(area).getHTML()).toMatch(html);
    expect(onChange).not.toHaveBeenCalled();
  });

  it("marks the toolbar buttons of the nested marks at the caret as the caret moves", async () => {
    const { area } = await show("<p>plain <strong><em>both</em></strong></p>");
    const pressed = () =>
      ["Bold", "Italic", "Underline"].map((title) => tool(title).getAttribute("aria-pressed"));
    select(area, "both", 2);
    await waitFor(() => expect(pressed()).toEqual(["true", "true", "false"]));
    select(area, "plain", 2);
    await waitFor(() => expect(pressed()).toEqual(["false", "false", "false"]));
  });

  it("removes one mark of a nested pair and keeps the other", async () => {
    const { area, onChange } = await show("<p><strong><em>both</em></strong></p>");
    select(area, "both", 0, 4);
    fireEvent.mouseDown(tool("Bold"));
    expect(lastChange(onChange)).toBe("<p><em>both</em></p>");
  });

  it("follows a value changed from outside without reporting a change, and reports the next edit", async () => {
    const { area, onChange, rerender } = await show("<p>first</p>");
    rerender("<p>after undo</p>");
    await waitFor(() => expect(area).toHaveTextContent("after undo"));
    expect(onChange).not.toHaveBeenCalled();
    select(area, "after undo", 0, 5);
    fireEvent.mouseDown(tool("Italic"));
    expect(lastChange(onChange)).toBe("<p><em>after</em> undo</p>");
  });
});

describe("RichTextBlockEditor keys", () => {
  it.each([
    ["Enter starts a new paragraph", "<p>onetwo</p>", "onetwo", 3, false, "<p>one</p><p>two</p>"],
    [
      "Shift+Enter breaks the line inside the paragraph",
      "<p>onetwo</p>",
      "onetwo",
      3,
      true,
      "<p>one<br>two</p>",
    ],
    [
      "Enter in a list starts a new item",
      "<ul><li><p>onetwo</p></li></ul>",
      "onetwo",
      3,
      false,
      /^<ul><li><p>one<\/p><\/li><li><p>two<\/p><\/li><\/ul>/,
    ],
    [
      "Enter keeps the paragraph's alignment",
      '<p style="text-align: right">onetwo</p>',
      "onetwo",
      3,
      false,
      '<p style="text-align: right;">one</p><p style="text-align: right;">two</p>',
    ],
  ])("%s", async (_name, value, text, at, shift, html) => {
    const { area, onChange } = await show(value);
    select(area, text, at);
    press(area, "Enter", shift);
    expect(lastChange(onChange)).toMatch(html);
  });
});

describe("acceptedLink", () => {
  it.each([
    ["https://example.com/a?b=1", "https://example.com/a?b=1"],
    ["  https://example.com  ", "https://example.com/"],
    ["mailto:someone@example.com", "mailto:someone@example.com"],
    ["#top", "#top"],
    ["[unsubscribeUrl]", "[unsubscribeUrl]"],
    [null, null],
    ["", null],
    ["   ", null],
    ["javascript:alert(1)", null],
    ["JaVaScRiPt:alert(1)", null],
    ["java\tscript:alert(1)", null],
    ["data:text/html,<script>alert(1)</script>", null],
    ["vbscript:msgbox(1)", null],
    ["[x](javascript:alert(1))", null],
  ])("%j gives %j", (answer, link) => {
    const accepted = acceptedLink(answer);
    if (link === null) expect(accepted).toBeNull();
    else expect(accepted?.replace(/\/$/, "")).toBe(link.replace(/\/$/, ""));
  });
});

describe("RichTextBlockEditor links", () => {
  it.each([
    ["an https address", "https://example.com/offer", 'href="https://example.com/offer"'],
    ["a merge field", "[unsubscribeUrl]", 'href="[unsubscribeUrl]"'],
    ["a script address", "javascript:alert(1)", null],
    ["an empty answer", "", null],
    ["a cancelled prompt", null, null],
  ])("the link prompt answered with %s", async (_name, answer, href) => {
    const prompt = vi.spyOn(window, "prompt").mockReturnValue(answer);
    const { area, onChange } = await show("<p>read more</p>");
    select(area, "read more", 5, 9);
    fireEvent.mouseDown(tool("Link"));
    expect(prompt).toHaveBeenCalledWith("URL:", "https://");
    if (href === null) {
      expect(onChange).not.toHaveBeenCalled();
      expect(area.querySelector("a")).toBeNull();
    } else {
      expect(lastChange(onChange)).toMatch(
        new RegExp(`<a [^>]*${href.replace(/[[\]]/g, "\\$&")}[^>]*>more</a>`),
      );
      expect(area.querySelector("a")?.textContent).toBe("more");
    }
  });

  it("removes the link the caret is in without asking", async () => {
    const prompt = vi.spyOn(window, "prompt");
    const { area, onChange } = await show('<p><a href="https://example.com">go</a> on</p>');
    select(area, "go", 1);
    await waitFor(() => expect(tool("Link")).toHaveAttribute("aria-pressed", "true"));
    fireEvent.mouseDown(tool("Link"));
    expect(prompt).not.toHaveBeenCalled();
    expect(lastChange(onChange)).toBe("<p>go on</p>");
  });

  it("drops a script address that arrives in the value", async () => {
    const { area } = await show('<p><a href="javascript:alert(1)">x</a></p>');
    expect(area.innerHTML).not.toMatch(/javascript:/i);
    expect(area).toHaveTextContent("x");
  });
});

const hostilePastes: [string, string, RegExp, string][] = [
  ["a script", "<p>kept</p><script>alert(1)</script>", /script|alert/i, "kept"],
  ["a style element", "<style>p{display:none}</style><p>kept</p>", /style|display/i, "kept"],
  [
    "an event handler",
    '<p onclick="alert(1)">kept</p><img src="x" onerror="alert(2)">',
    /onclick|onerror|alert/i,
    "kept",
  ],
  ["a script link", '<p><a href="javascript:alert(1)">kept</a></p>', /javascript:/i, "kept"],
  ["a frame", '<iframe src="https://evil.example"></iframe><p>kept</p>', /iframe|evil/i, "kept"],
  [
    "table layout attributes",
    '<table cellpadding="4" border="1" bgcolor="#eee"><tr><td valign="top">kept</td></tr></table>',
    /cellpadding|border|bgcolor|valign/i,
    "kept",
  ],
  ["a title and lang", '<title>t</title><p lang="en">kept</p>', /title|lang/i, "kept"],
];

describe("RichTextBlockEditor paste", () => {
  it.each(hostilePastes)("pasting %s keeps only the harmless rest", async (_name, html, removed, text) => {
    const { area, onChange } = await show("<p></p>");
    select(area, "", 0);
    paste(area, html);
    const changed = lastChange(onChange);
    expect(changed).toContain(text);
    expect(changed).not.toMatch(removed);
    expect(area.innerHTML).not.toMatch(removed);
  });

  it.each(hostilePastes)("the sanitising of %s matches the source view's", (_name, html, removed) => {
    expect(cleanTextHtml(html)).not.toMatch(removed);
  });
});

describe("RichTextBlockEditor source view", () => {
  it("shows the editor's HTML and, once closed, the sanitised edit", async () => {
    const { onChange } = await show("<p><strong>bold</strong></p>");
    fireEvent.mouseDown(screen.getByTitle("HTML source"));
    const source = screen.getByRole("textbox", { name: "HTML source" });
    expect(source).toHaveValue("<p><strong>bold</strong></p>");
    fireEvent.change(source, {
      target: { value: '<p onclick="alert(1)">new</p><script>alert(2)</script><p><em>text</em></p>' },
    });
    fireEvent.mouseDown(screen.getByTitle("HTML source"));
    expect(onChange).toHaveBeenCalledTimes(1);
    expect(lastChange(onChange)).toBe("<p>new</p><p><em>text</em></p>");
    expect(await screen.findByTestId("rich-text-area")).toHaveTextContent("newtext");
  });
});

describe("RichTextBlockEditor merge fields", () => {
  it("shows a menu only for groups with entries and inserts the chosen value in brackets", async () => {
    const { area, onChange } = await show("<p>Hello, friend</p>", {
      system: [{ label: "Company name", value: "companyName" }, "today"],
      account: [],
    });
    expect(screen.getAllByRole("combobox", { name: /^\{/ })).toHaveLength(1);
    select(area, "Hello, friend", 7);
    fireEvent.change(screen.getByRole("combobox", { name: "{System}" }), {
      target: { value: "companyName" },
    });
    expect(lastChange(onChange)).toBe("<p>Hello, [companyName]friend</p>");
  });
});
