import { TextAlign } from "@tiptap/extension-text-align";
import { Color, TextStyle } from "@tiptap/extension-text-style";
import { EditorContent, useEditor, type Editor } from "@tiptap/react";
import { BubbleMenu } from "@tiptap/react/menus";
import StarterKit from "@tiptap/starter-kit";
import { Fragment, useEffect, useRef, useState, type MouseEvent, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { checkLinkAddress, normaliseLinkAddress } from "./linkAddress";
import { PromptDialog } from "./PromptDialog";
import { allowedLinkProtocols, isSafeLinkAddress, richTextValue, sanitizeRichText } from "./richText";
import { Tooltip } from "./Tooltip";
import "./richTextEditor.css";

export type PlaceholderItem = { label: string; value: string };
export type PlaceholderGroup = { label: string; items: PlaceholderItem[] };

export type RichTextEditorProps = {
  value: string | null;
  onChange: (html: string | null) => void;
  placeholder?: string;
  /** The name screen readers give the text area; the placeholder when not given. */
  label?: string;
  rows?: number;
  placeholders?: PlaceholderGroup[];
};

type ToolButtonProps = {
  title: string;
  icon: string;
  active?: boolean;
  onPress: () => void;
  children?: ReactNode;
};

function ToolButton({ title, icon, active = false, onPress, children }: ToolButtonProps) {
  return (
    <Tooltip label={title}>
      <button
        type="button"
        className={`qv-rte__btn${active ? " is-active" : ""}`}
        aria-label={title}
        aria-pressed={active}
        // Acting on mouse-down keeps the focus and the selection in the text.
        onMouseDown={(event: MouseEvent) => {
          event.preventDefault();
          onPress();
        }}
      >
        <i className={icon} aria-hidden="true" />
        {children}
      </button>
    </Tooltip>
  );
}

type ToolDescriptor = {
  icon: string;
  labelKey: string;
  /** English text used when the label key has no translation. */
  label: string;
  isActive?: boolean;
  run: () => void;
};

/** The HTML of the editor as the caller gets it: sanitised, or null when empty. */
function valueOf(editor: Editor): string | null {
  return richTextValue(editor.getHTML(), editor.isEmpty);
}

// One object for every drawing: the bubble registers itself again whenever its options change,
// and each registration is an editor transaction that draws the editor again.
const bubblePlacement = { placement: "bottom", offset: 6, flip: true } as const;

/** Rich text of notes, e-mail bodies and document texts, with an optional insert-field menu. */
export function RichTextEditor({
  value,
  onChange,
  placeholder,
  label,
  rows = 4,
  placeholders,
}: RichTextEditorProps) {
  const { t } = useTranslation();
  const onChangeRef = useRef(onChange);
  useEffect(() => {
    onChangeRef.current = onChange;
  });
  const [focused, setFocused] = useState(false);
  const [menuOpen, setMenuOpen] = useState(false);
  const [linkDialog, setLinkDialog] = useState<{
    existing: boolean;
    href: string;
    from: number;
    to: number;
  } | null>(null);
  const menuWrap = useRef<HTMLDivElement>(null);

  const editor = useEditor({
    immediatelyRender: false,
    extensions: [
      StarterKit.configure({
        heading: false,
        codeBlock: false,
        link: {
          openOnClick: false,
          autolink: false,
          protocols: allowedLinkProtocols,
          isAllowedUri: (url) => isSafeLinkAddress(url),
        },
      }),
      TextStyle,
      Color,
      TextAlign.configure({ types: ["paragraph"] }),
    ],
    content: sanitizeRichText(value ?? ""),
    editorProps: {
      attributes: {
        role: "textbox",
        "aria-multiline": "true",
        "aria-label": label ?? placeholder ?? t("label.text", "Text"),
      },
      // Pasted markup is cleaned before the editor reads it.
      transformPastedHTML: (html) => sanitizeRichText(html),
    },
    onUpdate: ({ editor: current }) => onChangeRef.current(valueOf(current)),
    onFocus: () => setFocused(true),
    onBlur: () => setFocused(false),
  });

  // Toolbar states follow every transaction of the editor.
  const [, setRevision] = useState(0);
  useEffect(() => {
    if (!editor) return undefined;
    const bump = () => setRevision((revision) => revision + 1);
    editor.on("transaction", bump);
    return () => {
      editor.off("transaction", bump);
    };
  }, [editor]);

  // The caller's value replaces the content when it differs, without reporting a change.
  useEffect(() => {
    if (!editor) return;
    const wanted = sanitizeRichText(value ?? "");
    const own = valueOf(editor) ?? "";
    if (wanted !== own && !(wanted === "" && editor.isEmpty)) {
      editor.commands.setContent(wanted, { emitUpdate: false });
    }
  }, [editor, value]);

  useEffect(() => {
    if (!menuOpen) return undefined;
    const close = (event: globalThis.MouseEvent) => {
      if (!menuWrap.current?.contains(event.target as Node)) setMenuOpen(false);
    };
    document.addEventListener("mousedown", close);
    return () => document.removeEventListener("mousedown", close);
  }, [menuOpen]);

  if (!editor) return null;
  const state = {
    bold: editor.isActive("bold"),
    italic: editor.isActive("italic"),
    underline: editor.isActive("underline"),
    bulletList: editor.isActive("bulletList"),
    orderedList: editor.isActive("orderedList"),
    left: editor.isActive({ textAlign: "left" }),
    center: editor.isActive({ textAlign: "center" }),
    right: editor.isActive({ textAlign: "right" }),
    link: editor.isActive("link"),
    color: (editor.getAttributes("textStyle").color as string | undefined) ?? "#000000",
    empty: editor.isEmpty,
  };

  const chain = () => editor.chain().focus();
  const openLink = () => {
    const href = (editor.getAttributes("link").href as string | undefined) ?? "";
    // The dialog takes the focus; the selection it acts on is kept here.
    const { from, to } = editor.state.selection;
    setLinkDialog({ existing: editor.isActive("link"), href, from, to });
  };
  const groups = (placeholders ?? []).filter((group) => group.items.length > 0);

  const linkProblem = (text: string): string | null => {
    const problem = checkLinkAddress(text);
    if (problem === "has-spaces") return t("label.link_has_spaces", "A web address cannot contain spaces.");
    if (problem === "forbidden-scheme" || (text !== "" && !isSafeLinkAddress(normaliseLinkAddress(text)))) {
      return t("label.link_scheme_not_allowed", "That kind of link is not allowed here.");
    }
    return null;
  };

  const bold: ToolDescriptor = {
    icon: "fas fa-bold",
    labelKey: "label.bold",
    label: "Bold",
    isActive: state.bold,
    run: () => chain().toggleBold().run(),
  };
  const italic: ToolDescriptor = {
    icon: "fas fa-italic",
    labelKey: "label.italic",
    label: "Italic",
    isActive: state.italic,
    run: () => chain().toggleItalic().run(),
  };
  const underline: ToolDescriptor = {
    icon: "fas fa-underline",
    labelKey: "label.underline",
    label: "Underline",
    isActive: state.underline,
    run: () => chain().toggleUnderline().run(),
  };
  const link: ToolDescriptor = {
    icon: "fas fa-link",
    labelKey: "label.link",
    label: "Link",
    isActive: state.link,
    run: openLink,
  };
  const clearFormatting: ToolDescriptor = {
    icon: "fas fa-text-slash",
    labelKey: "label.clear_formatting",
    label: "Clear formatting",
    run: () => chain().unsetAllMarks().clearNodes().run(),
  };
  // Groups of the main toolbar, drawn with a separator between them.
  const toolbarGroups: ToolDescriptor[][] = [
    [bold, italic, underline],
    [
      {
        icon: "fas fa-list-ul",
        labelKey: "label.bullet_list",
        label: "Bullet list",
        isActive: state.bulletList,
        run: () => chain().toggleBulletList().run(),
      },
      {
        icon: "fas fa-list-ol",
        labelKey: "label.ordered_list",
        label: "Ordered list",
        isActive: state.orderedList,
        run: () => chain().toggleOrderedList().run(),
      },
    ],
    [
      {
        icon: "fas fa-align-left",
        labelKey: "label.align_left",
        label: "Align left",
        isActive: state.left,
        run: () => chain().setTextAlign("left").run(),
      },
      {
        icon: "fas fa-align-center",
        labelKey: "label.align_center",
        label: "Align center",
        isActive: state.center,
        run: () => chain().setTextAlign("center").run(),
      },
      {
        icon: "fas fa-align-right",
        labelKey: "label.align_right",
        label: "Align right",
        isActive: state.right,
        run: () => chain().setTextAlign("right").run(),
      },
    ],
    [link],
  ];
  const bubbleTools = [bold, italic, underline, link];
  const renderTool = (tool: ToolDescriptor) => (
    <ToolButton
      key={tool.labelKey}
      title={t(tool.labelKey, tool.label)}
      icon={tool.icon}
      active={tool.isActive}
      onPress={tool.run}
    />
  );

  return (
    <div className={`qv-rte fs-13${focused ? " is-focused" : ""}`}>
      <div className="qv-rte__toolbar">
        {toolbarGroups.map((group, index) => (
          <Fragment key={group.map((tool) => tool.labelKey).join()}>
            {index > 0 && <span className="qv-rte__sep" />}
            {group.map(renderTool)}
          </Fragment>
        ))}
        <Tooltip label={t("label.text_color", "Text color")}>
          <input
            type="color"
            className="qv-rte__color"
            aria-label={t("label.text_color", "Text color")}
            value={/^#[0-9a-f]{6}$/i.test(state.color) ? state.color : "#000000"}
            onChange={(event) => chain().setColor(event.target.value).run()}
          />
        </Tooltip>
        {renderTool(clearFormatting)}
        {groups.length > 0 && (
          <>
            <span className="qv-rte__sep" />
            <div className="qv-rte__menu-wrap" ref={menuWrap}>
              <ToolButton
                title={t("label.insert_field", "Insert field")}
                icon="fas fa-code"
                active={menuOpen}
                onPress={() => setMenuOpen((open) => !open)}
              >
                <i className="fas fa-caret-down ms-1" aria-hidden="true" />
              </ToolButton>
              {menuOpen && (
                <div className="qv-rte__menu" role="menu">
                  {groups.map((group) => (
                    <div key={group.label}>
                      <div className="qv-rte__menu-group">{group.label}</div>
                      {group.items.map((item) => (
                        <button
                          key={item.value}
                          type="button"
                          role="menuitem"
                          className="qv-rte__menu-item"
                          onMouseDown={(event) => {
                            event.preventDefault();
                            // The value goes in as written, never read as markup.
                            chain().insertContent({ type: "text", text: item.value }).run();
                            setMenuOpen(false);
                          }}
                        >
                          <span>{item.label}</span>
                          <code>{item.value}</code>
                        </button>
                      ))}
                    </div>
                  ))}
                </div>
              )}
            </div>
          </>
        )}
      </div>
      <div className="qv-rte__content" style={{ minHeight: rows * 24 }}>
        {state.empty && placeholder && <div className="qv-rte__ph">{placeholder}</div>}
        {/* Below the selection: above it, the bubble covers the toolbar whenever the first line
            is selected. */}
        <BubbleMenu editor={editor} className="qv-rte__bubble" options={bubblePlacement}>
          {bubbleTools.map(renderTool)}
        </BubbleMenu>
        <EditorContent editor={editor} />
      </div>
      {linkDialog && (
        <PromptDialog
          title={linkDialog.existing ? t("label.edit_link", "Edit link") : t("label.add_link", "Add link")}
          label={t("label.web_address", "Web address")}
          initialValue={linkDialog.href}
          placeholder="https://www.example.com"
          help={
            linkDialog.existing
              ? t("label.link_help_clear", "Clear the field to remove the link.")
              : t("label.link_help", "Without https:// we add it for you.")
          }
          // A url field would let the browser refuse bare addresses before "https://" is added.
          inputType="text"
          confirmLabel={t("label.save", "Save")}
          validate={linkProblem}
          normalise={normaliseLinkAddress}
          onCancel={() => setLinkDialog(null)}
          onSubmit={(address) => {
            const range = { from: linkDialog.from, to: linkDialog.to };
            setLinkDialog(null);
            if (address === "") {
              chain().setTextSelection(range).extendMarkRange("link").unsetLink().run();
            } else if (isSafeLinkAddress(address)) {
              chain().setTextSelection(range).extendMarkRange("link").setLink({ href: address }).run();
            }
          }}
        />
      )}
    </div>
  );
}
