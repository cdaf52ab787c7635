// The option lists of the e-way bill's transport part, with the portal schema's codes.

import { translate } from "../../foundation/i18n/i18n";

type Option = { value: string; label: string };
const options = (rows: Array<[string, string, string]>): Option[] =>
  rows.map(([value, key, label]) => ({ value, label: translate(key, label) }));

export const transportModeOptions = (): Option[] =>
  options([
    ["1", "label.trans_mode_road", "Road"],
    ["2", "label.trans_mode_rail", "Rail"],
    ["3", "label.trans_mode_air", "Air"],
    ["4", "label.trans_mode_ship", "Ship"],
  ]);

export const vehicleTypeOptions = (): Option[] =>
  options([
    ["R", "label.vehicle_type_regular", "Regular"],
    ["O", "label.vehicle_type_odc", "Over-dimensional cargo"],
  ]);

export const subSupplyTypeOptions = (): Option[] =>
  options([
    ["1", "label.sub_supply_supply", "Supply"],
    ["3", "label.sub_supply_export", "Export"],
    ["4", "label.sub_supply_job_work", "Job work"],
    ["5", "label.sub_supply_own_use", "For own use"],
    ["9", "label.sub_supply_skd_ckd", "SKD / CKD"],
    ["10", "label.sub_supply_line_sales", "Line sales"],
    ["11", "label.sub_supply_recipient_not_known", "Recipient not known"],
    ["12", "label.sub_supply_exhibition", "Exhibition or fairs"],
    ["8", "label.sub_supply_others", "Others"],
  ]);

export const ewbDocumentTypeOptions = (): Option[] =>
  options([
    ["INV", "label.ewb_doc_type_invoice", "Tax invoice"],
    ["CHL", "label.ewb_doc_type_challan", "Delivery challan"],
    ["BIL", "label.ewb_doc_type_bill", "Bill of supply"],
    ["BOE", "label.ewb_doc_type_boe", "Bill of entry"],
    ["CNT", "label.ewb_doc_type_credit_note", "Credit note"],
    ["OTH", "label.ewb_doc_type_other", "Other"],
  ]);
