import { TextAlign } from "@tiptap/extension-text-align";
import { Color, FontFamily, FontSize, TextStyle } from "@tiptap/extension-text-style";
import { EditorContent, useEditor, type Editor } from "@tiptap/react";
import { BubbleMenu } from "@tiptap/react/menus";
import StarterKit from "@tiptap/starter-kit";
import { useEffect, useRef, useState, type ReactNode } from "react";
import { isMergeFieldLink, sanitizeHtml } from "../../foundation/safety/sanitizeHtml";
import { safeHref } from "../../foundation/safety/links";
import type { MergeField } from "../store/uiSlice";

export type RichTextBlockEditorProps = {
  value: string;
  onChange: (html: string) => void;
  height?: number;
  placeholders?: Record<string, MergeField[]>;
};

const fonts = [
  "Arial",
  "Arial Black",
  "Comic Sans MS",
  "Courier New",
  "Georgia",
  "Helvetica",
  "Impact",
  "Tahoma",
  "Times New Roman",
  "Trebuchet MS",
  "Verdana",
];
const sizes = [10, 11, 12, 13, 14, 16, 18, 20, 24, 28, 32, 36, 48, 64];
const groups = [
  ["account", "Account"],
  ["customer", "Customer"],
  ["document", "Document"],
  ["label", "Label"],
  ["system", "System"],
] as const;

/** HTML typed into the source view or pasted, cleaned before it enters the editor. */
export const cleanTextHtml = (html: string) => sanitizeHtml(html, "mailText");

/** A link address the editor accepts: web, mail and phone addresses, fragments and merge fields. */
export function acceptedLink(answer: string | null): string | null {
  const text = (answer ?? "").trim();
  if (text === "") return null;
  if (isMergeFieldLink(text) || text.startsWith("#")) return text;
  return safeHref(text);
}

function Tool({
  title,
  active = false,
  onPress,
  children,
}: {
  title: string;
  active?: boolean;
  onPress: () => void;
  children: ReactNode;
}) {
  return (
    <button
      type="button"
      title={title}
      aria-label={title}
      aria-pressed={active}
      className={`btn btn-sm ${active ? "btn-secondary" : "btn-outline-secondary"} px-1 py-0`}
      onMouseDown={(event) => {
        // Acting on mouse-down keeps the focus and selection in the text.
        event.preventDefault();
        onPress();
      }}
    >
      {children}
    </button>
  );
}

function toggleLink(editor: Editor): void {
  if (editor.isActive("link")) {
    editor.chain().focus().extendMarkRange("link").unsetLink().run();
    return;
  }
  const href = acceptedLink(window.prompt("URL:", "https://"));
  if (href !== null) editor.chain().focus().extendMarkRange("link").setLink({ href }).run();
}

/** Bold, italic and underline, as the toolbar and the bubble menu show them. */
function MarkTools({ editor }: { editor: Editor }) {
  return (
    <>
      <Tool
        title="Bold"
        active={editor.isActive("bold")}
        onPress={() => editor.chain().focus().toggleBold().run()}
      >
        <b>B</b>
      </Tool>
      <Tool
        title="Italic"
        active={editor.isActive("italic")}
        onPress={() => editor.chain().focus().toggleItalic().run()}
      >
        <i>I</i>
      </Tool>
      <Tool
        title="Underline"
        active={editor.isActive("underline")}
        onPress={() => editor.chain().focus().toggleUnderline().run()}
      >
        <u>U</u>
      </Tool>
    </>
  );
}

function LinkTool({ editor }: { editor: Editor }) {
  return (
    <Tool title="Link" active={editor.isActive("link")} onPress={() => toggleLink(editor)}>
      link
    </Tool>
  );
}

/** The rich-text editor of a text block, with merge-field menus and an HTML source view. */
export function RichTextBlockEditor({
  value,
  onChange,
  height = 200,
  placeholders = {},
}: RichTextBlockEditorProps) {
  const [source, setSource] = useState<string | null>(null);
  const following = useRef(false);
  const onChangeRef = useRef(onChange);
  useEffect(() => {
    onChangeRef.current = onChange;
  }, [onChange]);

  const editor = useEditor({
    // The toolbar shows the marks at the caret, so it draws again as the selection moves.
    shouldRerenderOnTransaction: true,
    extensions: [
      StarterKit.configure({
        heading: false,
        codeBlock: false,
        code: false,
        blockquote: false,
        horizontalRule: false,
        link: { openOnClick: false, autolink: false },
      }),
      TextStyle,
      FontFamily,
      FontSize,
      Color,
      TextAlign.configure({ types: ["paragraph"] }),
    ],
    content: value || "",
    editorProps: {
      attributes: {
        style: `min-height:${height}px; padding:8px; outline:none;`,
        "data-testid": "rich-text-area",
      },
      transformPastedHTML: cleanTextHtml,
    },
    onUpdate: ({ editor: current }) => {
      if (!following.current) onChangeRef.current(current.getHTML());
    },
  });

  useEffect(() => {
    if (editor === null || editor.getHTML() === value) return;
    following.current = true;
    editor.commands.setContent(value || "", { emitUpdate: false });
    following.current = false;
  }, [editor, value]);

  if (editor === null) return null;
  const insertField = (field: string) => editor.chain().focus().insertContent(`[${field}]`).run();
  const shownGroups = groups.filter(([key]) => (placeholders[key] ?? []).length > 0);

  return (
    <div className="border rounded email-rte">
      <div className="d-flex flex-wrap gap-1 p-1 border-bottom align-items-center">
        <MarkTools editor={editor} />
        <span className="vr" />
        <select
          className="form-select form-select-sm w-auto py-0"
          aria-label="Font"
          value=""
          onChange={(event) => editor.chain().focus().setFontFamily(event.target.value).run()}
        >
          <option value="">Font</option>
          {fonts.map((font) => (
            <option key={font} value={font}>
              {font}
            </option>
          ))}
        </select>
        <select
          className="form-select form-select-sm w-auto py-0"
          aria-label="Sz"
          value=""
          onChange={(event) => editor.chain().focus().setFontSize(`${event.target.value}px`).run()}
        >
          <option value="">Sz</option>
          {sizes.map((size) => (
            <option key={size} value={size}>
              {size}
            </option>
          ))}
        </select>
        <input
          type="color"
          title="Text color"
          aria-label="Text color"
          className="form-control form-control-color form-control-sm p-0"
          value={
            /^#[0-9a-f]{6}$/i.test(String(editor.getAttributes("textStyle").color ?? ""))
              ? String(editor.getAttributes("textStyle").color)
              : "#000000"
          }
          onChange={(event) => editor.chain().focus().setColor(event.target.value).run()}
        />
        <span className="vr" />
        <Tool
          title="Bullet list"
          active={editor.isActive("bulletList")}
          onPress={() => editor.chain().focus().toggleBulletList().run()}
        >
          ul
        </Tool>
        <Tool
          title="Ordered list"
          active={editor.isActive("orderedList")}
          onPress={() => editor.chain().focus().toggleOrderedList().run()}
        >
          ol
        </Tool>
        {(["left", "center", "right"] as const).map((side) => (
          <Tool
            key={side}
            title={`Align ${side}`}
            active={editor.isActive({ textAlign: side })}
            onPress={() => editor.chain().focus().setTextAlign(side).run()}
          >
            {side === "left" ? "⇤" : side === "center" ? "↔" : "⇥"}
          </Tool>
        ))}
        <span className="vr" />
        <LinkTool editor={editor} />
        <Tool
          title="Clear formatting"
          onPress={() => editor.chain().focus().unsetAllMarks().clearNodes().run()}
        >
          clr
        </Tool>
        <Tool
          title="HTML source"
          active={source !== null}
          onPress={() => {
            if (source === null) {
              setSource(editor.getHTML());
              return;
            }
            const clean = cleanTextHtml(source);
            following.current = true;
            editor.commands.setContent(clean, { emitUpdate: false });
            following.current = false;
            setSource(null);
            onChangeRef.current(editor.getHTML());
          }}
        >
          {"</>"}
        </Tool>
        {shownGroups.length > 0 ? <div className="w-100" /> : null}
        {shownGroups.map(([key, name]) => (
          <select
            key={key}
            className="form-select form-select-sm w-auto py-0"
            aria-label={`{${name}}`}
            value=""
            onChange={(event) => {
              if (event.target.value !== "") insertField(event.target.value);
            }}
          >
            <option value="">{`{${name}}`}</option>
            {(placeholders[key] ?? []).map((entry) => {
              const field = typeof entry === "string" ? { label: entry, value: entry } : entry;
              return (
                <option key={field.value} value={field.value}>
                  {field.label}
                </option>
              );
            })}
          </select>
        ))}
      </div>
      <BubbleMenu editor={editor}>
        <div className="btn-group btn-group-sm bg-body shadow-sm">
          <MarkTools editor={editor} />
          <LinkTool editor={editor} />
        </div>
      </BubbleMenu>
      {source !== null ? (
        <textarea
          className="form-control border-0 font-monospace"
          aria-label="HTML source"
          style={{ height, resize: "vertical", fontSize: 12 }}
          value={source}
          onChange={(event) => setSource(event.target.value)}
        />
      ) : (
        <EditorContent editor={editor} />
      )}
    </div>
  );
}
