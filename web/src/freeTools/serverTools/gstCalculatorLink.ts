/** The GST calculator opened at a rate: the rate as a number and back to text (18.00 becomes 18). */
export function gstCalculatorLink(rate: string | number): string {
  return `/gst-calculator?rate=${encodeURIComponent(String(Number(rate)))}`;
}
