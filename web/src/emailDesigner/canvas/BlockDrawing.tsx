import type { CSSProperties } from "react";
import { EditableHtml } from "../../foundation/safety/EditableHtml";
import { SafeHtml } from "../../foundation/safety/SafeHtml";
import { toServiceUrl } from "../../foundation/safety/serviceUrl";
import {
  emailBlockDefaults,
  isEmailBlockType,
  type EmailBlock,
  type EmailBlockProps,
  type Padding,
  type SocialIcon,
} from "../model/emailDesign";
import { paddingToCss, socialLook } from "../model/emailExport";

export type BlockDrawingProps = {
  block: EmailBlock;
  label: (key: string, fallback: string) => string;
  onContentChange: (html: string) => void;
};

const socialIcons: Record<string, string> = {
  facebook: "bi-facebook",
  twitter: "bi-twitter-x",
  instagram: "bi-instagram",
  linkedin: "bi-linkedin",
  youtube: "bi-youtube",
};

const sizeOrUnset = (value: unknown) =>
  value === undefined || value === "" || value === "100%" ? undefined : String(value);

function textStyle(props: EmailBlockProps): CSSProperties {
  return {
    fontFamily: String(props.fontFamily ?? ""),
    fontSize: `${Number(props.fontSize) || 14}px`,
    fontWeight: String(props.fontWeight ?? "normal") as CSSProperties["fontWeight"],
    color: String(props.color ?? ""),
    backgroundColor: String(props.backgroundColor ?? ""),
    textAlign: String(props.textAlign ?? "left") as CSSProperties["textAlign"],
    padding: paddingToCss(props.padding as Padding),
    lineHeight: String(props.lineHeight ?? ""),
    margin: 0,
    outline: "none",
  };
}

function borderOf(value: unknown): string | undefined {
  const border = (value ?? {}) as { style?: string; width?: number; color?: string };
  return border.style && border.style !== "none"
    ? `${border.width ?? 1}px ${border.style} ${border.color ?? "#000000"}`
    : undefined;
}

/** A block drawn roughly as a mail program shows it. */
export function BlockDrawing({ block, label, onContentChange }: BlockDrawingProps) {
  const defaults = isEmailBlockType(block.type) ? emailBlockDefaults[block.type] : {};
  const props: EmailBlockProps = { ...defaults, ...block.props };
  const alignment = String(props.alignment ?? "center") as CSSProperties["textAlign"];
  switch (block.type) {
    case "heading": {
      const tag = /^h[1-6]$/.test(String(props.tag)) ? String(props.tag) : "h1";
      return (
        <EditableHtml
          as={tag as "h1"}
          html={String(props.content || label("heading_text", "Heading Text"))}
          style={textStyle(props)}
          onCommit={onContentChange}
        />
      );
    }
    case "text":
      return (
        <EditableHtml
          html={String(props.content || label("text_block_default", "This is a text block. Click to edit."))}
          style={textStyle(props)}
          onCommit={onContentChange}
        />
      );
    case "image": {
      const src = typeof props.src === "string" && props.src !== "" ? toServiceUrl(props.src) : null;
      const box: CSSProperties = { textAlign: alignment, padding: paddingToCss(props.padding as Padding) };
      if (src === null) {
        return (
          <div style={box}>
            <div className="email-canvas__image-placeholder">
              <i className="bi bi-image fs-3" aria-hidden="true" />
              <div>{label("click_upload_image", "Click to upload image")}</div>
            </div>
          </div>
        );
      }
      const image = (
        <img
          src={src}
          alt={String(props.alt ?? "")}
          style={{
            width: String(props.width ?? "100%"),
            height: props.height === "100%" ? "auto" : String(props.height ?? "auto"),
            maxWidth: "100%",
            borderRadius: `${Number(props.borderRadius) || 0}px`,
            border: borderOf(props.border),
          }}
        />
      );
      return (
        <div style={box}>
          {props.linkUrl ? (
            <a href="#" onClick={(event) => event.preventDefault()}>
              {image}
            </a>
          ) : (
            image
          )}
        </div>
      );
    }
    case "button":
      return (
        <div
          style={{
            textAlign: String(props.textAlign ?? "center") as CSSProperties["textAlign"],
            padding: "10px 0",
          }}
        >
          <table role="presentation" style={{ display: "inline-table", borderCollapse: "collapse" }}>
            <tbody>
              <tr>
                <td
                  style={{
                    backgroundColor: String(props.backgroundColor),
                    borderRadius: `${Number(props.borderRadius) || 0}px`,
                    height: sizeOrUnset(props.height),
                  }}
                >
                  <span
                    style={{
                      display: "inline-block",
                      width: sizeOrUnset(props.width),
                      padding: paddingToCss(props.padding as Padding),
                      color: String(props.color),
                      fontSize: `${Number(props.fontSize) || 16}px`,
                      fontFamily: String(props.fontFamily ?? ""),
                      fontWeight: String(props.fontWeight ?? "bold") as CSSProperties["fontWeight"],
                      borderRadius: `${Number(props.borderRadius) || 0}px`,
                      border: borderOf(props.border),
                      whiteSpace: "nowrap",
                      lineHeight: 1.2,
                    }}
                  >
                    {String(props.text ?? "")}
                  </span>
                </td>
              </tr>
            </tbody>
          </table>
        </div>
      );
    case "divider":
      return (
        <div style={{ padding: paddingToCss(props.padding as Padding), minHeight: 10 }}>
          <div
            style={{
              borderTop: `${Math.max(Number(props.borderTopWidth) || 0, 1)}px ${String(props.borderTopStyle)} ${String(props.borderTopColor)}`,
              width: String(props.width ?? "100%"),
              margin: "0 auto",
            }}
          />
        </div>
      );
    case "spacer": {
      const height = Math.max(Number(props.height) || 0, 10);
      return (
        <div
          className="email-canvas__spacer"
          style={{ height, backgroundColor: String(props.backgroundColor ?? "transparent") }}
        >
          <span className="badge text-bg-light">{`${Number(props.height) || 0}px`}</span>
        </div>
      );
    }
    case "social": {
      const icons = (Array.isArray(props.icons) ? (props.icons as SocialIcon[]) : []).filter(
        (icon) => icon.enabled && socialIcons[icon.platform] !== undefined,
      );
      const size = Number(props.iconSize) || 32;
      if (icons.length === 0) {
        return (
          <div className="fst-italic text-secondary p-2">
            {label("no_social_icons", "No social icons enabled")}
          </div>
        );
      }
      return (
        <div style={{ textAlign: alignment, padding: paddingToCss(props.padding as Padding) }}>
          {icons.map((icon, index) => (
            <span
              key={`${icon.platform}-${index}`}
              title={icon.platform}
              className="d-inline-flex align-items-center justify-content-center rounded-circle text-white"
              style={{
                width: size,
                height: size,
                backgroundColor: socialLook(icon.platform).color,
                marginRight: index < icons.length - 1 ? Number(props.iconSpacing ?? 8) : 0,
                fontSize: Math.round(size * 0.5),
              }}
            >
              <i className={`bi ${socialIcons[icon.platform] ?? ""}`} aria-hidden="true" />
            </span>
          ))}
        </div>
      );
    }
    case "html":
      return (
        <div style={{ padding: paddingToCss(props.padding as Padding) }}>
          <span className="badge text-bg-secondary mb-1">Custom HTML</span>
          <SafeHtml html={String(props.rawHtml ?? "")} profile="mailFragment" onLinkClick={() => undefined} />
        </div>
      );
    default:
      return (
        <span className="badge text-bg-warning">
          {label("unknown_block", "Unknown")}: {block.type}
        </span>
      );
  }
}
