import { Suspense, useRef, useState } from "react";
import { PartBoundary } from "../../foundation/ui/PartBoundary";
import { uploadEditorImage } from "../api/designerRequests";
import { useDesignerServices, useLabel } from "../editor/designerServices";
import {
  emailBlockDefaults,
  isEmailBlockType,
  type EmailBlock,
  type EmailBlockProps,
  type Padding,
  type SocialIcon,
} from "../model/emailDesign";
import { useEmailDispatch, useEmailSelector } from "../store/emailDesignerStore";
import { editorActions } from "../store/editorSlice";
import { uiActions } from "../store/uiSlice";
import {
  AlignmentField,
  ColorField,
  FontFamilyField,
  NumberField,
  PaddingField,
  SelectField,
  SizeField,
  SliderField,
} from "./controls";
import { numberOr } from "./sizeWithUnit";
import { lazyNamed } from "../../foundation/ui/lazyNamed";

// The rich-text editor loads when a text block is first selected.
const RichTextBlockEditor = lazyNamed(() => import("../richText/RichTextBlockEditor"), "RichTextBlockEditor");

export type BlockPanelProps = { block: EmailBlock; rowId: string; columnId: string };

type Label = (key: string, fallback: string) => string;
type Change = (props: EmailBlockProps) => void;

function ImageSource({ props, change }: { props: EmailBlockProps; change: Change }) {
  const label = useLabel();
  const labels = useEmailSelector((state) => state.ui.labels);
  const { notify } = useDesignerServices();
  const [uploading, setUploading] = useState(false);
  const fileRef = useRef<HTMLInputElement>(null);
  const upload = async (file: File) => {
    setUploading(true);
    try {
      change({ src: await uploadEditorImage(file, labels) });
    } catch (error) {
      notify(
        "error",
        error instanceof Error ? error.message : label("image_upload_failed", "Image upload failed"),
      );
    } finally {
      setUploading(false);
      if (fileRef.current) fileRef.current.value = "";
    }
  };
  return (
    <div className="mb-2">
      <div className="form-label small mb-1">{label("image_source", "Image Source")}</div>
      <input
        className="form-control form-control-sm mb-1"
        placeholder={label("image_url", "Image URL")}
        aria-label={label("image_url", "Image URL")}
        value={String(props.src ?? "")}
        onChange={(event) => change({ src: event.target.value })}
      />
      <input
        ref={fileRef}
        type="file"
        accept="image/*"
        className="d-none"
        data-testid="image-upload-input"
        onChange={(event) => {
          const file = event.target.files?.[0];
          if (file) void upload(file);
        }}
      />
      <button
        type="button"
        className="btn btn-sm btn-outline-primary"
        disabled={uploading}
        onClick={() => fileRef.current?.click()}
      >
        {uploading ? label("uploading", "Uploading...") : label("upload_image", "Upload Image")}
      </button>
    </div>
  );
}

function LinkFields({ props, change, label }: { props: EmailBlockProps; change: Change; label: Label }) {
  return (
    <>
      <div className="mb-2">
        <label className="form-label small mb-1">
          {label("link_url", "Link URL")}
          <input
            className="form-control form-control-sm"
            placeholder="https://example.com"
            value={String(props.linkUrl ?? "")}
            onChange={(event) => change({ linkUrl: event.target.value })}
          />
        </label>
      </div>
      <SelectField
        label={label("link_target", "Link Target")}
        value={String(props.linkTarget ?? "_blank")}
        options={[
          ["_blank", label("new_tab", "New Tab (_blank)")],
          ["_self", label("same_tab", "Same Tab (_self)")],
        ]}
        onChange={(value) => change({ linkTarget: value })}
      />
    </>
  );
}

function ContentTab({
  block,
  props,
  change,
  label,
}: {
  block: EmailBlock;
  props: EmailBlockProps;
  change: Change;
  label: Label;
}) {
  const placeholders = useEmailSelector((state) => state.ui.placeholders);
  switch (block.type) {
    case "heading":
      return (
        <>
          <label className="form-label small mb-1 w-100">
            {label("content", "Content")}
            <textarea
              className="form-control form-control-sm"
              rows={3}
              value={String(props.content ?? "")}
              onChange={(event) => change({ content: event.target.value })}
            />
          </label>
          <SelectField
            label={label("tag", "Tag")}
            value={String(props.tag ?? "h1")}
            options={["h1", "h2", "h3", "h4", "h5", "h6"].map((tag) => [tag, tag.toUpperCase()] as const)}
            onChange={(value) => change({ tag: value })}
          />
        </>
      );
    case "text":
      return (
        <div className="mb-2">
          <div className="form-label small mb-1">{label("content", "Content")}</div>
          <PartBoundary>
            <Suspense fallback={<div className="border rounded" style={{ minHeight: 200 }} />}>
              <RichTextBlockEditor
                value={String(props.content ?? "")}
                height={200}
                placeholders={placeholders}
                onChange={(html) => change({ content: html })}
              />
            </Suspense>
          </PartBoundary>
        </div>
      );
    case "image":
      return (
        <>
          <ImageSource props={props} change={change} />
          <label className="form-label small mb-1 w-100">
            {label("alt_text", "Alt Text")}
            <input
              className="form-control form-control-sm"
              placeholder={label("image_description", "Image description")}
              value={String(props.alt ?? "")}
              onChange={(event) => change({ alt: event.target.value })}
            />
          </label>
          <LinkFields props={props} change={change} label={label} />
        </>
      );
    case "button":
      return (
        <>
          <label className="form-label small mb-1 w-100">
            {label("button_text", "Button Text")}
            <input
              className="form-control form-control-sm"
              value={String(props.text ?? "")}
              onChange={(event) => change({ text: event.target.value })}
            />
          </label>
          <LinkFields props={props} change={change} label={label} />
        </>
      );
    case "social": {
      const icons = Array.isArray(props.icons) ? (props.icons as SocialIcon[]) : [];
      const update = (index: number, patch: Partial<SocialIcon>) =>
        change({ icons: icons.map((icon, at) => (at === index ? { ...icon, ...patch } : icon)) });
      return (
        <div className="mb-2">
          <div className="form-label small mb-1">{label("social_icons", "Social Icons")}</div>
          {icons.map((icon, index) => (
            <div key={`${icon.platform}-${index}`} className="card p-2 mb-1">
              <div className="form-check form-switch">
                <input
                  id={`social-${index}`}
                  className="form-check-input"
                  type="checkbox"
                  checked={icon.enabled}
                  onChange={(event) => update(index, { enabled: event.target.checked })}
                />
                <label className="form-check-label text-capitalize" htmlFor={`social-${index}`}>
                  {icon.platform} · {icon.enabled ? label("on", "On") : label("off", "Off")}
                </label>
              </div>
              <input
                className="form-control form-control-sm"
                aria-label={`${icon.platform} URL`}
                placeholder={`https://${icon.platform}.com/yourpage`}
                value={icon.url}
                onChange={(event) => update(index, { url: event.target.value })}
              />
            </div>
          ))}
        </div>
      );
    }
    case "html":
      return (
        <label className="form-label small mb-1 w-100">
          {label("raw_html", "Raw HTML")}
          <textarea
            className="form-control form-control-sm font-monospace"
            rows={10}
            placeholder="<p>Enter your HTML here</p>"
            value={String(props.rawHtml ?? "")}
            onChange={(event) => change({ rawHtml: event.target.value })}
          />
        </label>
      );
    default:
      return (
        <p className="small text-secondary">
          {label(
            "no_content_fields",
            "This block has no content fields. Switch to the Style tab to edit its appearance.",
          )}
        </p>
      );
  }
}

const borderStyles = (label: Label) =>
  [
    ["none", label("none", "None")],
    ["solid", label("solid", "Solid")],
    ["dashed", label("dashed", "Dashed")],
    ["dotted", label("dotted", "Dotted")],
  ] as const;

function BorderFields({ props, change, label }: { props: EmailBlockProps; change: Change; label: Label }) {
  const border = { style: "none", width: 1, color: "#000000", ...(props.border as object | undefined) } as {
    style: string;
    width: number;
    color: string;
  };
  return (
    <>
      <SelectField
        label={label("border", "Border")}
        value={border.style}
        options={borderStyles(label)}
        onChange={(style) => change({ border: { ...border, style } })}
      />
      {border.style !== "none" ? (
        <>
          <SliderField
            label={label("border_width", "Border Width")}
            value={Number(border.width) || 1}
            min={1}
            max={20}
            onChange={(width) => change({ border: { ...border, width } })}
          />
          <ColorField
            label={label("border_color", "Border Color")}
            value={border.color}
            onChange={(color) => change({ border: { ...border, color } })}
          />
        </>
      ) : null}
    </>
  );
}

function StyleTab({
  block,
  props,
  change,
  label,
}: {
  block: EmailBlock;
  props: EmailBlockProps;
  change: Change;
  label: Label;
}) {
  const padding = (
    <PaddingField value={props.padding as Padding} onChange={(value) => change({ padding: value })} />
  );
  const width = (
    <SizeField
      label={label("width", "Width")}
      value={props.width}
      onChange={(value) => change({ width: value })}
    />
  );
  const height = (
    <SizeField
      label={label("height", "Height")}
      value={props.height}
      onChange={(value) => change({ height: value })}
    />
  );
  const background = (
    <ColorField
      label={label("background_color", "Background Color")}
      value={String(props.backgroundColor ?? "")}
      onChange={(value) => change({ backgroundColor: value })}
    />
  );
  const radius = (max: number) => (
    <SliderField
      label={label("border_radius", "Border Radius")}
      value={Number(props.borderRadius) || 0}
      min={0}
      max={max}
      onChange={(value) => change({ borderRadius: value })}
    />
  );
  const weights = [
    ["normal", label("normal", "Normal")],
    ["bold", label("bold", "Bold")],
    ["lighter", label("lighter", "Lighter")],
  ] as const;
  const textFields = (maxSize: number, fallbackSize: number) => (
    <>
      <NumberField
        label={label("font_size", "Font Size (px)")}
        value={props.fontSize}
        min={8}
        max={maxSize}
        onChange={(text) => change({ fontSize: numberOr(text, fallbackSize) })}
      />
      <FontFamilyField
        value={String(props.fontFamily ?? "")}
        onChange={(value) => change({ fontFamily: value })}
      />
      <SelectField
        label={label("font_weight", "Font Weight")}
        value={String(props.fontWeight ?? "bold")}
        options={weights}
        onChange={(value) => change({ fontWeight: value })}
      />
      <ColorField
        label={label("text_color", "Text Color")}
        value={String(props.color ?? "")}
        onChange={(value) => change({ color: value })}
      />
      {background}
      <AlignmentField
        label={label("text_alignment", "Text Alignment")}
        value={String(props.textAlign ?? "left")}
        onChange={(value) => change({ textAlign: value })}
      />
      {padding}
    </>
  );
  switch (block.type) {
    case "heading":
    case "text":
      return (
        <>
          {textFields(120, 14)}
          <NumberField
            label={label("line_height", "Line Height")}
            value={props.lineHeight}
            min={0.5}
            max={4}
            onChange={(text) => change({ lineHeight: numberOr(text, 1.5, true) })}
          />
        </>
      );
    case "image":
      return (
        <>
          {width}
          {height}
          <AlignmentField
            label={label("alignment", "Alignment")}
            value={String(props.alignment ?? "center")}
            onChange={(value) => change({ alignment: value })}
          />
          {padding}
          {radius(100)}
          <BorderFields props={props} change={change} label={label} />
        </>
      );
    case "button":
      return (
        <>
          {textFields(72, 16)}
          {width}
          {height}
          {radius(50)}
          <BorderFields props={props} change={change} label={label} />
        </>
      );
    case "divider":
      return (
        <>
          <SliderField
            label={label("border_width", "Border Width")}
            value={Number(props.borderTopWidth) || 1}
            min={1}
            max={20}
            onChange={(value) => change({ borderTopWidth: value })}
          />
          <SelectField
            label={label("border_style", "Border Style")}
            value={String(props.borderTopStyle ?? "solid")}
            options={borderStyles(label).slice(1)}
            onChange={(value) => change({ borderTopStyle: value })}
          />
          <ColorField
            label={label("border_color", "Border Color")}
            value={String(props.borderTopColor ?? "")}
            onChange={(value) => change({ borderTopColor: value })}
          />
          {width}
          {padding}
        </>
      );
    case "spacer":
      return (
        <>
          <SliderField
            label={label("height", "Height")}
            value={Number(props.height) || 0}
            min={5}
            max={500}
            onChange={(value) => change({ height: value })}
          />
          {background}
        </>
      );
    case "social":
      return (
        <>
          <NumberField
            label={label("icon_size", "Icon Size (px)")}
            value={props.iconSize}
            min={16}
            max={128}
            onChange={(text) => change({ iconSize: numberOr(text, 32) })}
          />
          <NumberField
            label={label("icon_spacing", "Icon Spacing (px)")}
            value={props.iconSpacing}
            min={0}
            max={48}
            onChange={(text) => change({ iconSpacing: numberOr(text, 8) })}
          />
          <AlignmentField
            label={label("alignment", "Alignment")}
            value={String(props.alignment ?? "center")}
            onChange={(value) => change({ alignment: value })}
          />
          <SelectField
            label={label("style", "Style")}
            value={String(props.style ?? "colored")}
            options={[
              ["colored", label("colored", "Colored")],
              ["outlined", label("outlined", "Outlined")],
              ["dark", label("dark", "Dark")],
            ]}
            onChange={(value) => change({ style: value })}
          />
          {padding}
        </>
      );
    default:
      return padding;
  }
}

/** The selected block's properties in a Content and a Style tab. */
export function BlockPanel({ block, rowId, columnId }: BlockPanelProps) {
  const dispatch = useEmailDispatch();
  const label = useLabel();
  const tab = useEmailSelector((state) => state.ui.rightPanelTab) === "style" ? "style" : "content";
  const defaults = isEmailBlockType(block.type) ? emailBlockDefaults[block.type] : {};
  const props = { ...defaults, ...block.props };
  const change: Change = (patch) =>
    dispatch(editorActions.updateBlockProps({ rowId, columnId, blockId: block.id, props: patch }));
  return (
    <div className="p-2" data-panel="block">
      <div className="d-flex justify-content-between align-items-center">
        <h6 className="mb-0">
          {label(`block_${block.type}`, block.type)} {label("properties", "Properties")}
        </h6>
        <button
          type="button"
          className="btn-close"
          title={label("close", "Close")}
          aria-label={label("close", "Close")}
          onClick={() => dispatch(uiActions.clearSelection())}
        />
      </div>
      <ul className="nav nav-tabs my-2">
        {(
          [
            ["content", label("tab_content", "Content")],
            ["style", label("tab_style", "Style")],
          ] as const
        ).map(([key, text]) => (
          <li className="nav-item" key={key}>
            <button
              type="button"
              className={`nav-link py-1${tab === key ? " active" : ""}`}
              onClick={() => dispatch(uiActions.setRightPanelTab(key))}
            >
              {text}
            </button>
          </li>
        ))}
      </ul>
      {tab === "content" ? (
        <ContentTab block={block} props={props} change={change} label={label} />
      ) : (
        <StyleTab block={block} props={props} change={change} label={label} />
      )}
      <div className="d-flex gap-2 mt-2">
        <button
          type="button"
          className="btn btn-sm btn-outline-danger"
          onClick={() => {
            dispatch(editorActions.removeBlock({ rowId, columnId, blockId: block.id }));
            dispatch(uiActions.clearSelection());
          }}
        >
          {label("delete", "Delete")}
        </button>
        <button
          type="button"
          className="btn btn-sm btn-outline-secondary"
          onClick={() => dispatch(editorActions.duplicateBlock({ rowId, columnId, blockId: block.id }))}
        >
          {label("duplicate", "Duplicate")}
        </button>
      </div>
    </div>
  );
}
