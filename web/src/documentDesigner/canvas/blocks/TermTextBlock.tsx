import type { BlockFrameProps } from "../GridBlockFrame";
import { GridBlockFrame } from "../GridBlockFrame";
import { labelOr, useBlockData } from "../designerHooks";
import { hasContent, replacePlaceholders } from "../placeholderText";
import { LayoutHtml } from "./blockParts";

export function TermTextBlock({ frame }: { frame: BlockFrameProps }) {
  const { design, labels, placeholders } = useBlockData();
  const terms = design.documentTerms ?? {};
  const parts: string[] = [];
  if (terms.showDocumentTermText && typeof terms.documentTermText === "string")
    parts.push(terms.documentTermText);
  if (
    terms.showDiscountText &&
    design.documentSettings.showPaymentDiscountPercentage === true &&
    Number(terms.discount) > 0 &&
    typeof terms.discountText === "string"
  ) {
    parts.push(terms.discountText);
  }
  const html = parts.join("");
  return (
    <GridBlockFrame frame={frame}>
      {hasContent(replacePlaceholders(html, placeholders)) ? (
        <LayoutHtml html={html} placeholders={placeholders} />
      ) : (
        <span className="text-muted">[{labelOr(labels, "termText", "Terms")}]</span>
      )}
    </GridBlockFrame>
  );
}
