import type { PriceList, PriceListBody } from "../api/priceLists";

/** The form's values: texts as typed. */
export type PriceListForm = {
  name: string;
  description: string;
  currency: string;
  priceListOrder: string;
  discount: string;
  discountType: boolean;
  dateStart: string;
  dateEnd: string;
  isActive: boolean;
  isDefault: boolean;
  showAlways: boolean;
  isExecuteTriggerIgnorePrice: boolean;
};

export const emptyPriceListForm: PriceListForm = {
  name: "",
  description: "",
  currency: "",
  priceListOrder: "",
  discount: "",
  discountType: false,
  dateStart: "",
  dateEnd: "",
  isActive: true,
  isDefault: false,
  showAlways: false,
  isExecuteTriggerIgnorePrice: false,
};

/** A stored list as the form shows it: null texts and a null order become empty. */
export function priceListToForm(list: PriceList): PriceListForm {
  return {
    name: list.name ?? "",
    description: list.description ?? "",
    currency: list.currency ?? "",
    priceListOrder: list.priceListOrder === null ? "" : String(list.priceListOrder),
    discount: list.discount ?? "",
    discountType: list.discountType,
    dateStart: list.dateStart ?? "",
    dateEnd: list.dateEnd ?? "",
    isActive: list.isActive,
    isDefault: list.isDefault,
    showAlways: list.showAlways,
    isExecuteTriggerIgnorePrice: list.isExecuteTriggerIgnorePrice,
  };
}

const textOrNull = (text: string) => (text.trim() === "" ? null : text.trim());

/** The body sent: empty texts and dates as null, the order as a number or null. */
export function priceListFormToBody(form: PriceListForm): PriceListBody {
  const order = form.priceListOrder.trim() === "" ? null : Number(form.priceListOrder);
  return {
    name: form.name.trim(),
    description: textOrNull(form.description),
    currency: textOrNull(form.currency),
    discount: textOrNull(form.discount),
    discountType: form.discountType,
    isActive: form.isActive,
    isDefault: form.isDefault,
    isExecuteTriggerIgnorePrice: form.isExecuteTriggerIgnorePrice,
    showAlways: form.showAlways,
    priceListOrder: order !== null && Number.isFinite(order) ? order : null,
    dateStart: textOrNull(form.dateStart),
    dateEnd: textOrNull(form.dateEnd),
  };
}
