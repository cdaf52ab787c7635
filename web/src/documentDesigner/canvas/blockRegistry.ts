import type { ComponentType } from "react";
import type { DesignerBlockId } from "../model/blockIds";
import { BillAddressBlock, CompanyAddressBlock, PostAddressBlock } from "./blocks/AddressBlocks";
import { DocumentDetailBlock } from "./blocks/DocumentDetailBlock";
import { DocumentTableBlock, TotalsSummaryBlock } from "./blocks/DocumentTableBlock";
import { CustomImageBlock, LogoBlock } from "./blocks/ImageBlocks";
import {
  ApprovalBlock,
  ContactBlock,
  DeliveryBlock,
  GstDetailsBlock,
  ProjectRefBlock,
  SignatureBlock,
  SocialLinksBlock,
  TaxSummaryBlock,
} from "./blocks/InfoBlocks";
import {
  AmountDueBlock,
  BankDetailsBlock,
  PaymentAdviceBlock,
  PaymentBlock,
  QrBlock,
} from "./blocks/PaymentBlocks";
import { TermTextBlock } from "./blocks/TermTextBlock";
import {
  AttachmentsBlock,
  CustomTextBlock,
  NotesBlock,
  PromoBannerBlock,
  SpacerBlock,
  TaxNoticeBlock,
} from "./blocks/TextBlocks";
import type { BlockFrameProps } from "./GridBlockFrame";

export type BlockComponent = ComponentType<{ frame: BlockFrameProps }>;

/** The drawing of every block a design can place. */
export const blockRegistry: Record<DesignerBlockId, BlockComponent> = {
  logo: LogoBlock,
  companyAddress: CompanyAddressBlock,
  billAddress: BillAddressBlock,
  postAddress: PostAddressBlock,
  documentDetail: DocumentDetailBlock,
  documentTable: DocumentTableBlock,
  termText: TermTextBlock,
  taxNotice: TaxNoticeBlock,
  customImage: CustomImageBlock,
  customText: CustomTextBlock,
  signature: SignatureBlock,
  payment: PaymentBlock,
  paymentAdvice: PaymentAdviceBlock,
  amountDue: AmountDueBlock,
  qr: QrBlock,
  totalsSummary: TotalsSummaryBlock,
  notes: NotesBlock,
  contact: ContactBlock,
  spacer: SpacerBlock,
  bankDetails: BankDetailsBlock,
  delivery: DeliveryBlock,
  taxSummary: TaxSummaryBlock,
  gstDetails: GstDetailsBlock,
  projectRef: ProjectRefBlock,
  approval: ApprovalBlock,
  socialLinks: SocialLinksBlock,
  promoBanner: PromoBannerBlock,
  attachments: AttachmentsBlock,
};

export function blockComponentFor(blockId: string): BlockComponent | null {
  return (blockRegistry as Record<string, BlockComponent | undefined>)[blockId] ?? null;
}
