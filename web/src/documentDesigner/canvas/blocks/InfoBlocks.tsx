import type { BlockFrameProps } from "../GridBlockFrame";
import { GridBlockFrame } from "../GridBlockFrame";
import { labelOr, useBlockData } from "../designerHooks";
import { CaptionRows, contentFlag, contentText, type Row } from "./blockParts";
import { designImageUrl } from "./ImageBlocks";

export function SignatureBlock({ frame }: { frame: BlockFrameProps }) {
  const { labels } = useBlockData();
  const { cell } = frame;
  const image = designImageUrl(contentText(cell, "signatureImage"));
  return (
    <GridBlockFrame frame={frame}>
      {image ? (
        <img src={image} alt="" className="signature-block__image" />
      ) : (
        contentFlag(cell, "showLine") !== false && <div className="signature-block__line" />
      )}
      <div>{contentText(cell, "signatureLabel") || labelOr(labels, "signature", "Signature")}</div>
      {contentText(cell, "name") && <div>{contentText(cell, "name")}</div>}
      {contentText(cell, "title") && <div>{contentText(cell, "title")}</div>}
      <div>
        {contentText(cell, "placeLabel") || "Place"}: ____________ {contentText(cell, "dateLabel") || "Date"}:
        ____________
      </div>
    </GridBlockFrame>
  );
}

export function ContactBlock({ frame }: { frame: BlockFrameProps }) {
  const { labels } = useBlockData();
  const { cell } = frame;
  const lines = ["email", "phone", "website", "address"].map((key) => contentText(cell, key)).filter(Boolean);
  return (
    <GridBlockFrame frame={frame}>
      <div className="contact-block__heading">
        {contentText(cell, "heading") || labelOr(labels, "contact", "Contact")}
      </div>
      {lines.length > 0 ? (
        lines.map((line) => <div key={line}>{line}</div>)
      ) : (
        <div className="contact-block__hint">[email / phone / website]</div>
      )}
    </GridBlockFrame>
  );
}

function RowsBlock({
  frame,
  headingKey,
  headingLabel,
  headingFallback,
  rows,
  prefix,
}: {
  frame: BlockFrameProps;
  headingKey: string;
  headingLabel: string;
  headingFallback: string;
  rows: Row[];
  prefix: string;
}) {
  const { labels } = useBlockData();
  return (
    <GridBlockFrame frame={frame}>
      <div className={`${prefix}__heading`}>
        {contentText(frame.cell, headingKey) || labelOr(labels, headingLabel, headingFallback)}
      </div>
      <CaptionRows rows={rows} className={`${prefix}__row`} />
    </GridBlockFrame>
  );
}

export function DeliveryBlock({ frame }: { frame: BlockFrameProps }) {
  const { labels, data } = useBlockData();
  const { cell } = frame;
  const rows = [
    contentFlag(cell, "showDate") !== false && {
      caption: labelOr(labels, "date_delivery", "Delivery date"),
      value: data.fields.deliveryDate,
    },
    { caption: labelOr(labels, "delivery_method", "Method"), value: contentText(cell, "method") },
    { caption: labelOr(labels, "tracking", "Tracking"), value: contentText(cell, "tracking") },
    { caption: labelOr(labels, "incoterms", "Terms"), value: contentText(cell, "incoterms") },
  ].filter((row): row is Row => row !== false && row.value !== "");
  return (
    <RowsBlock
      frame={frame}
      headingKey="heading"
      headingLabel="delivery"
      headingFallback="Delivery"
      rows={rows}
      prefix="delivery-block"
    />
  );
}

export function TaxSummaryBlock({ frame }: { frame: BlockFrameProps }) {
  const { labels, data } = useBlockData();
  const tax = labelOr(labels, "tax", "Tax");
  const rows = data.taxSummary.map((entry) => ({ caption: `${tax} ${entry.label}`, value: entry.amount }));
  return (
    <RowsBlock
      frame={frame}
      headingKey="title"
      headingLabel="tax_summary"
      headingFallback="Tax summary"
      rows={rows}
      prefix="tax-summary"
    />
  );
}

type FieldRow = [flag: string, captionKey: string, label: string, fallback: string, value: string];

function flaggedRows(frame: BlockFrameProps, labels: Record<string, string>, list: FieldRow[]): Row[] {
  return list
    .filter(([flag]) => contentFlag(frame.cell, flag) !== false)
    .map(([, captionKey, label, fallback, value]) => ({
      caption: contentText(frame.cell, captionKey) || labelOr(labels, label, fallback),
      value,
    }));
}

export function GstDetailsBlock({ frame }: { frame: BlockFrameProps }) {
  const { labels, data } = useBlockData();
  const rows = flaggedRows(frame, labels, [
    ["showSupplierGstin", "supplierLabel", "gst_supplier_gstin", "Supplier GSTIN", data.fields.supplierGstin],
    ["showBuyerGstin", "buyerLabel", "gst_buyer_gstin", "Buyer GSTIN", data.fields.buyerGstin],
    ["showPlaceOfSupply", "placeLabel", "gst_place_of_supply", "Place of supply", data.fields.placeOfSupply],
    ["showReverseCharge", "reverseLabel", "gst_reverse_charge", "Reverse charge", data.fields.reverseCharge],
  ]);
  return (
    <RowsBlock
      frame={frame}
      headingKey="heading"
      headingLabel="gst_details"
      headingFallback="GST details"
      rows={rows}
      prefix="gst-details"
    />
  );
}

export function ProjectRefBlock({ frame }: { frame: BlockFrameProps }) {
  const { labels, data } = useBlockData();
  const rows = flaggedRows(frame, labels, [
    ["showProject", "projectLabel", "project", "Project", data.fields.project],
    ["showReference", "referenceLabel", "reference", "Reference", data.fields.reference],
    ["showPoNumber", "poLabel", "po_number", "PO number", data.fields.poNumber],
    ["showSpecification", "specificationLabel", "specification", "Specification", data.fields.specification],
  ]);
  return (
    <RowsBlock
      frame={frame}
      headingKey="heading"
      headingLabel="project_reference"
      headingFallback="Project / reference"
      rows={rows}
      prefix="project-ref"
    />
  );
}

export function ApprovalBlock({ frame }: { frame: BlockFrameProps }) {
  const { labels } = useBlockData();
  const { cell } = frame;
  const rows = [
    { caption: contentText(cell, "nameLabel") || labelOr(labels, "approver_name", "Name"), value: "[Name]" },
    {
      caption: contentText(cell, "placeLabel") || labelOr(labels, "approver_place", "Place"),
      value: "[Place]",
    },
    { caption: contentText(cell, "dateLabel") || labelOr(labels, "approval_date", "Date"), value: "[Date]" },
  ];
  return (
    <GridBlockFrame frame={frame}>
      <div className="approval-block__title">
        {contentText(cell, "title") || labelOr(labels, "approval", "Approval")}
      </div>
      <div className="approval-block__line" />
      <CaptionRows rows={rows} className="approval-block__row" />
    </GridBlockFrame>
  );
}

const socialNames: [string, string][] = [
  ["website", "Website"],
  ["linkedin", "LinkedIn"],
  ["facebook", "Facebook"],
  ["instagram", "Instagram"],
  ["x", "X"],
];

export function SocialLinksBlock({ frame }: { frame: BlockFrameProps }) {
  const { labels } = useBlockData();
  const { cell } = frame;
  const lines = socialNames
    .filter(([key]) => contentText(cell, key) !== "")
    .map(([key, name]) => `${name}: ${contentText(cell, key)}`);
  return (
    <GridBlockFrame frame={frame}>
      <div className="social-links__heading">
        {contentText(cell, "heading") || labelOr(labels, "follow_us", "Follow us")}
      </div>
      {lines.length > 0 ? (
        lines.map((line) => (
          <div key={line} className="social-links__link">
            {line}
          </div>
        ))
      ) : (
        <div className="social-links__hint">[website / social URLs]</div>
      )}
    </GridBlockFrame>
  );
}
