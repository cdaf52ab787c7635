import { addressLines } from "../../model/sampleDocumentData";
import { designLabelName } from "../documentTableLayout";
import type { BlockFrameProps } from "../GridBlockFrame";
import { GridBlockFrame } from "../GridBlockFrame";
import { labelOr, useBlockData } from "../designerHooks";
import { replacePlaceholders } from "../placeholderText";
import { contentFlag } from "./blockParts";

function DocumentAddress({ frame, which }: { frame: BlockFrameProps; which: "billing" | "shipping" }) {
  const { design, labels, data } = useBlockData();
  const billing = which === "billing";
  const address = billing ? data.billingAddress : data.shippingAddress;
  const showHeading = billing
    ? contentFlag(frame.cell, "showHeading") === true
    : contentFlag(frame.cell, "showHeading") !== false;
  const heading =
    designLabelName(billing ? "address_billing" : "address_shipping", design) ??
    labelOr(
      labels,
      billing ? "billingAddress" : "shippingAddress",
      billing ? "Billing address" : "Shipping address",
    );
  return (
    <GridBlockFrame frame={frame}>
      {showHeading && <div className="fw-bold">{heading}:</div>}
      <ul className="list-unstyled mb-0">
        {addressLines(address).map((line, index) => (
          <li key={index}>{line}</li>
        ))}
      </ul>
    </GridBlockFrame>
  );
}

export function BillAddressBlock({ frame }: { frame: BlockFrameProps }) {
  return <DocumentAddress frame={frame} which="billing" />;
}

export function PostAddressBlock({ frame }: { frame: BlockFrameProps }) {
  return <DocumentAddress frame={frame} which="shipping" />;
}

export function CompanyAddressBlock({ frame }: { frame: BlockFrameProps }) {
  const { placeholders } = useBlockData();
  const flag = (key: string) => contentFlag(frame.cell, key);
  const line = (text: string) => replacePlaceholders(text, placeholders).trim();
  const lines = [
    line("[accountAddressStreet] [accountAddressStreetNumber]"),
    line("[accountAddressPostalcode] [accountAddressCity]"),
    flag("showCountry") !== false ? line("[accountAddressCountry]") : "",
    flag("showEmail") === true ? line("[accountEmail]") : "",
    flag("showPhone") === true ? line("[accountPhoneNumber]") : "",
    flag("showWebsite") === true ? line("[accountWebsite]") : "",
    flag("showTaxNumber") === true ? line("[accountTaxNumber]") : "",
  ].filter((text) => text !== "");
  return (
    <GridBlockFrame frame={frame}>
      <ul className="list-unstyled mb-0 company-address">
        {flag("showName") !== false && <li className="fw-bold">{line("[accountName]")}</li>}
        {lines.map((text, index) => (
          <li key={index}>{text}</li>
        ))}
      </ul>
    </GridBlockFrame>
  );
}
