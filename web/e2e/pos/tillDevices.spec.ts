import { expect as baseExpect, test, type Page } from "../support/test";
import { resetService } from "../support/service";
import { control, openTill, tile } from "./tillSession";

// Every flow pairs, signs in and opens a register first, and waits on the service's answers.
const expect = baseExpect.configure({ timeout: 30_000 });
test.describe.configure({ timeout: 90_000 });

test.beforeEach(async ({ request }) => {
  await resetService(request);
});

type DeviceLog = {
  usbWrites: number[][];
  usbFailures: number;
  usbKind: "printer" | "keyboard";
  serialWrites: number[][];
  nextPorts: Array<"printer" | "scale">;
  browserPrints: number;
};

/**
 * Chromium's USB and serial-port access, replaced before the page loads: a USB receipt printer
 * (or a keyboard, which takes no print jobs) whose transfers can be made to fail, a serial receipt
 * printer and a serial scale that says "500 g" again and again. The log is read back by the test.
 */
async function fakeDevices(page: Page) {
  await page.addInitScript(() => {
    const log: DeviceLog = {
      usbWrites: [],
      usbFailures: 0,
      usbKind: "printer",
      serialWrites: [],
      nextPorts: [],
      browserPrints: 0,
    };
    Object.assign(window, { __devices: log });
    window.print = () => {
      log.browserPrints += 1;
    };
    const bytesOf = (data: BufferSource) => [
      ...(ArrayBuffer.isView(data)
        ? new Uint8Array(data.buffer, data.byteOffset, data.byteLength)
        : new Uint8Array(data)),
    ];

    const usbDevice = (kind: DeviceLog["usbKind"]) => {
      const printer = kind === "printer";
      const device = {
        vendorId: printer ? 0x04b8 : 0x046d,
        productId: printer ? 0x0202 : 0xc31c,
        opened: false,
        configuration: null as unknown,
        open: async () => void (device.opened = true),
        close: async () => void (device.opened = false),
        selectConfiguration: async () => {
          device.configuration = {
            interfaces: [
              {
                interfaceNumber: 0,
                alternate: printer
                  ? { interfaceClass: 7, endpoints: [{ endpointNumber: 2, direction: "out", type: "bulk" }] }
                  : {
                      interfaceClass: 3,
                      endpoints: [{ endpointNumber: 1, direction: "in", type: "interrupt" }],
                    },
              },
            ],
          };
        },
        claimInterface: async () => {},
        transferOut: async (_endpoint: number, data: BufferSource) => {
          if (log.usbFailures > 0) {
            log.usbFailures -= 1;
            throw new DOMException("A transfer error has occurred.", "NetworkError");
          }
          log.usbWrites.push(bytesOf(data));
          return { status: "ok" };
        },
      };
      return device;
    };
    const usbGranted: unknown[] = [];
    Object.defineProperty(navigator, "usb", {
      configurable: true,
      value: {
        getDevices: async () => usbGranted,
        requestDevice: async () => {
          const device = usbDevice(log.usbKind);
          usbGranted.push(device);
          return device;
        },
      },
    });

    const serialPort = (kind: "printer" | "scale") => {
      let timer: number | undefined;
      const port = {
        readable: null as ReadableStream<Uint8Array> | null,
        writable: null as WritableStream<Uint8Array> | null,
        getInfo: () =>
          kind === "printer"
            ? { usbVendorId: 0x0416, usbProductId: 0x5011 }
            : { usbVendorId: 0x1a86, usbProductId: 0x7523 },
        open: async () => {
          if (kind === "scale") {
            port.readable = new ReadableStream<Uint8Array>({
              start(controller) {
                timer = window.setInterval(
                  () => controller.enqueue(new TextEncoder().encode("ST,GS,+   500 g\r\n")),
                  150,
                );
              },
              cancel: () => window.clearInterval(timer),
            });
          }
          port.writable = new WritableStream<Uint8Array>({
            write: (chunk) => {
              if (kind === "printer") log.serialWrites.push([...chunk]);
            },
          });
        },
        close: async () => {
          window.clearInterval(timer);
          port.readable = null;
          port.writable = null;
        },
      };
      return port;
    };
    const serialGranted: unknown[] = [];
    Object.defineProperty(navigator, "serial", {
      configurable: true,
      value: {
        getPorts: async () => serialGranted,
        requestPort: async () => {
          const kind = log.nextPorts.shift();
          if (!kind) throw new DOMException("No port selected by the user.", "NotFoundError");
          const port = serialPort(kind);
          serialGranted.push(port);
          return port;
        },
      },
    });
  });
}

const devices = (page: Page) =>
  page.evaluate(() => (window as unknown as { __devices: DeviceLog }).__devices);
const setDevices = (page: Page, change: Partial<DeviceLog>) =>
  page.evaluate(
    (next) => Object.assign((window as unknown as { __devices: DeviceLog }).__devices, next),
    change,
  );
const printed = (writes: number[][]) => writes.map((bytes) => Buffer.from(bytes).toString("latin1"));

async function connectPrinter(page: Page) {
  await page.getByRole("button", { name: "Menu" }).click();
  await page.getByRole("button", { name: "Connect the receipt printer" }).click();
}

async function sellPretzel(page: Page, sequence: number) {
  await tile(page, "Pretzel").click();
  await page.getByRole("button", { name: /^Pay / }).click();
  await page.getByRole("dialog").getByRole("button", { name: "Exact" }).click();
  await page.getByRole("dialog").getByRole("button", { name: "Complete sale" }).click();
  await expect(
    page.getByText(new RegExp(`Sale R1-\\d+-${String(sequence).padStart(6, "0")} complete\\.`)),
  ).toBeVisible();
}

test("a USB printer: a keyboard is refused, the printer prints its test, a failed transfer is sent again, and a lost receipt goes to the print dialog without holding up the next", async ({
  page,
  request,
}) => {
  await control(request, "register-settings", { settings: { receiptPrinter: "usb", autoPrint: true } });
  await fakeDevices(page);
  await openTill(page, request);

  await setDevices(page, { usbKind: "keyboard" });
  await connectPrinter(page);
  await expect(
    page.getByText(
      "The receipt printer could not be connected: That USB device does not take print jobs. Choose the receipt printer.",
    ),
  ).toBeVisible();

  await setDevices(page, { usbKind: "printer" });
  await connectPrinter(page);
  await expect(page.getByText("The receipt printer is connected.")).toBeVisible();
  expect((await devices(page)).usbWrites).toHaveLength(1);

  // One failed transfer: the receipt goes again on a fresh connection, from its first byte.
  await setDevices(page, { usbFailures: 1 });
  await sellPretzel(page, 1);
  await expect.poll(async () => (await devices(page)).usbWrites.length).toBe(2);
  expect(printed((await devices(page)).usbWrites)[1]).toMatch(/R1-\d+-000001/);

  // Two: the cashier is told, and the browser's print dialog takes the receipt.
  await setDevices(page, { usbFailures: 2 });
  await sellPretzel(page, 2);
  await expect(
    page.getByText(/^The receipt printer did not print: .*Printing through the browser instead\.$/),
  ).toBeVisible();
  await expect.poll(async () => (await devices(page)).browserPrints).toBe(1);

  // The next receipt prints on the printer again, after the ones before it.
  await sellPretzel(page, 3);
  await expect.poll(async () => (await devices(page)).usbWrites.length).toBe(3);
  const log = await devices(page);
  expect(printed(log.usbWrites)[2]).toMatch(/R1-\d+-000003/);
  expect(log.browserPrints).toBe(1);
});

test("a serial printer and a serial scale: each keeps its own port, and 500 g weighs 0.500 kg", async ({
  page,
  request,
}) => {
  await control(request, "register-settings", {
    settings: { receiptPrinter: "serial", printerBaudRate: 19200, scaleEnabled: true },
  });
  await fakeDevices(page);
  await openTill(page, request);

  // Closing the port picker chooses nothing and says nothing.
  await connectPrinter(page);
  await expect(page.getByText("The receipt printer is connected.")).toHaveCount(0);
  await setDevices(page, { nextPorts: ["printer"] });
  await connectPrinter(page);
  await expect(page.getByText("The receipt printer is connected.")).toBeVisible();
  expect((await devices(page)).serialWrites.length).toBeGreaterThan(0);

  // The scale is not the printer's port: it is chosen once, then read.
  await tile(page, "Apples").click();
  const weigh = page.getByRole("dialog", { name: "Weigh Apples" });
  await setDevices(page, { nextPorts: ["scale"] });
  await weigh.getByRole("button", { name: "Connect the scale" }).click();
  await expect(weigh.getByText("Settled")).toBeVisible();
  await weigh.getByRole("button", { name: /^Add 0\.500 kg/ }).click();
  await expect(page.locator(".pos-cart__line").first()).toContainText("0.500 kg");

  // The next weighing finds the granted scale by itself.
  await tile(page, "Apples").click();
  await expect(
    page.getByRole("dialog", { name: "Weigh Apples" }).getByRole("button", { name: /^Add 0\.500 kg/ }),
  ).toBeEnabled();
});
