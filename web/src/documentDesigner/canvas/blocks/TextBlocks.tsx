import type { BlockFrameProps } from "../GridBlockFrame";
import { GridBlockFrame } from "../GridBlockFrame";
import { labelOr, useBlockData } from "../designerHooks";
import { contentFlag, contentText, htmlHasContent, LayoutHtml } from "./blockParts";

export function CustomTextBlock({ frame }: { frame: BlockFrameProps }) {
  const { design, labels, placeholders } = useBlockData();
  const own = contentText(frame.cell, "text");
  const html = own || (typeof design.texts.customBlockText === "string" ? design.texts.customBlockText : "");
  return (
    <GridBlockFrame frame={frame}>
      {htmlHasContent(html) ? (
        <LayoutHtml html={html} placeholders={placeholders} />
      ) : (
        <span className="text-muted">[{labelOr(labels, "customText", "Custom text")}]</span>
      )}
    </GridBlockFrame>
  );
}

export function TaxNoticeBlock({ frame }: { frame: BlockFrameProps }) {
  const { labels } = useBlockData();
  return (
    <GridBlockFrame frame={frame}>
      <span className="text-muted">[{labelOr(labels, "taxNotice", "Tax notice")}]</span>
    </GridBlockFrame>
  );
}

export function NotesBlock({ frame }: { frame: BlockFrameProps }) {
  const { labels, placeholders } = useBlockData();
  const text = contentText(frame.cell, "text");
  return (
    <GridBlockFrame frame={frame}>
      {htmlHasContent(text) ? (
        <LayoutHtml html={text} placeholders={placeholders} className="notes-block" />
      ) : (
        <span className="notes-block__hint">[{labelOr(labels, "notes", "Notes")}]</span>
      )}
    </GridBlockFrame>
  );
}

export function SpacerBlock({ frame }: { frame: BlockFrameProps }) {
  return (
    <GridBlockFrame frame={frame}>
      {contentFlag(frame.cell, "showRule") === true ? (
        <div className="spacer-block__rule" />
      ) : (
        <span className="spacer-block__hint">⌷ spacer</span>
      )}
    </GridBlockFrame>
  );
}

export function PromoBannerBlock({ frame }: { frame: BlockFrameProps }) {
  const { labels } = useBlockData();
  const heading = contentText(frame.cell, "heading");
  const text =
    contentText(frame.cell, "text") || labelOr(labels, "promo_placeholder", "[Promotional message]");
  const style = {
    backgroundColor: contentText(frame.cell, "bgColor") || "#fff3cd",
    color: contentText(frame.cell, "textColor") || "#664d03",
  };
  return (
    <GridBlockFrame frame={frame}>
      <div className="promo-banner" style={style}>
        {heading && <div className="fw-bold">{heading}</div>}
        <div>{text}</div>
      </div>
    </GridBlockFrame>
  );
}

export function AttachmentsBlock({ frame }: { frame: BlockFrameProps }) {
  const { labels } = useBlockData();
  return (
    <GridBlockFrame frame={frame}>
      <div className="attachments-block__heading">
        {contentText(frame.cell, "heading") || labelOr(labels, "attachments", "Attachments")}
      </div>
      <div className="attachments-block__hint">[attached file names]</div>
    </GridBlockFrame>
  );
}
